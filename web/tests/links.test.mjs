// The address as the view's link, in two real browsers: each textbook task
// alone and the ways they combine (Tasks.cpp: views, unfold and morph take
// the picture alone, the others waiting; cut, dual and letters go
// together), set up by clicks and keys and stopped, is written in
// vorn-render's words; opened afresh, with nothing kept from the first
// visit, it shows the very same pixels, and so does vorn-render --link.
// A link's malformed part is left out alone; of a repeated lang the last
// counts.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import {
  Browsers, canvasPixels, changed, firstDifference, linkedFrame, menu, openPage, setValue, shownFrames,
  tickThenStop, withSite,
} from './support.mjs';

const onPicture = async (page, ...keys) => {
  await page.focus('#KivoImage1');
  for (const key of keys) await changed(page, () => page.keyboard.press(key));
};
const cutBy = async (page, ...points) => {
  await menu(page, 'cut');
  for (const [k, point] of points.entries()) await setValue(page, `#CutPoint${k + 1}`, point);
};
const stopFirst = (setUp) => async (page) => {
  await tickThenStop(page, 1);
  await setUp(page);
};

// 大きく表示: the solid's corners reach out to most of the half of the
// picture's smaller side, and nothing (the letters neither) is drawn on its
// edge.
async function assertFitted(page) {
  const { width, height, data } = await canvasPixels(page);
  let farthest = 0, onEdge = false;
  for (let y = 0; y < height; ++y)
    for (let x = 0; x < width; ++x) {
      const i = 4 * (y * width + x);
      if (data[i] === 0 && data[i + 1] === 0 && data[i + 2] === 0) continue;
      farthest = Math.max(farthest, Math.hypot(x + 0.5 - width / 2, y + 0.5 - height / 2));
      onEdge ||= x === 0 || y === 0 || x === width - 1 || y === height - 1;
    }
  const half = Math.min(width, height) / 2;
  assert.ok(farthest >= 0.75 * half, `reaching ${farthest} of ${half}`);
  assert.equal(onEdge, false);
}

// Each row: how a user sets the view up (ending stopped), what its address
// then says, at which ratios; or the address it opens with, and what the
// page makes of it. `check` runs on the first page and on the fresh one.
const Rows = [
  {
    name: 'letters, turned and zoomed by keys',
    setUp: stopFirst(async (page) => {
      await changed(page, () => menu(page, 'letters'));
      await onPicture(page, 'ArrowRight', 'ArrowDown', '+');
    }),
    link: /^\?letters&lat=\d+&lon=63&zoom=1\.26&stopped$/,
  },
  {
    name: 'the cut, moved, the part cut away hidden',
    setUp: stopFirst(async (page) => {
      await cutBy(page, 'B', 'D', 'E');
      await setValue(page, '#CutShift', '3');
      await page.click('#CutHideAway');
    }),
    link: /^\?cut=B,D,E&cut-shift=0\.3&cut-away=hidden&lat=\d+&stopped$/,
  },
  {
    name: 'the views, turned by the slider and a key',
    setUp: stopFirst(async (page) => {
      await menu(page, 'views');
      await setValue(page, '#ViewsTurn', '29');
      await page.keyboard.press('ArrowRight');
    }),
    link: /^\?views&turn=30&lat=\d+&stopped$/,
  },
  {
    name: 'the family at a thousandth',
    setUp: stopFirst(async (page) => {
      await menu(page, 'family');
      await setValue(page, '#FamilyStep', '263');
    }),
    link: /^\?morph=0\.263&lat=\d+&stopped$/,
  },
  {
    name: 'the dual, zoomed by the wheel',
    setUp: stopFirst(async (page) => {
      await changed(page, () => menu(page, 'dual'));
      const box = await (await page.$('#KivoImage1')).boundingBox();
      await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
      await changed(page, () => page.mouse.wheel({ deltaY: -200 }));
    }),
    link: /^\?dual&lat=\d+&zoom=1\.59&stopped$/,
  },
  {
    name: 'the unfolding, stepped on by keys',
    setUp: stopFirst(async (page) => {
      await menu(page, 'unfold');
      await onPicture(page, ...Array(12).fill('ArrowRight'));
    }),
    link: /^\?unfold=0\.\d+&lat=\d+&stopped$/,
  },
  {
    name: 'the cut, the letters and the dual together',
    setUp: stopFirst(async (page) => {
      await changed(page, () => menu(page, 'letters'));
      await changed(page, () => menu(page, 'dual'));
      await cutBy(page, 'B', 'D', 'E');
    }),
    link: /^\?letters&cut=B,D,E&dual&lat=\d+&stopped$/,
    ratios: [1, 2],
  },
  {
    name: 'the letters and the dual',
    setUp: stopFirst(async (page) => {
      await changed(page, () => menu(page, 'dual'));
      await changed(page, () => menu(page, 'letters'));
    }),
    link: /^\?letters&dual&lat=\d+&stopped$/,
  },
  {
    name: 'the views with the letters waiting',
    setUp: stopFirst(async (page) => {
      await changed(page, () => menu(page, 'letters'));
      await menu(page, 'views');
      await setValue(page, '#ViewsTurn', '-45');
      // The dialog says why the letters wait.
      assert.equal(await page.$eval('#ViewsLettersNote', (p) => (p.hidden ? '' : p.textContent)),
        '投影図には頂点の文字を付けません。');
    }),
    link: /^\?letters&views&turn=-45&lat=\d+&stopped$/,
  },
  {
    name: 'the family with the dual and the unfolding waiting',
    setUp: stopFirst(async (page) => {
      await menu(page, 'unfold');
      await changed(page, () => menu(page, 'dual'));
      await menu(page, 'family');
      await setValue(page, '#FamilyStep', '500');
    }),
    link: /^\?morph=0\.500&dual&unfold=0&lat=\d+&stopped$/,
  },
  {
    name: 'the family run there and back, then stopped',
    setUp: async (page) => {
      await menu(page, 'family');
      await setValue(page, '#FamilyStep', '100');
      await page.click('#FamilyRun');
      await page.waitForFunction(() => Number(document.getElementById('FamilyStep').value) > 150, { timeout: 20000 });
      await tickThenStop(page, 1);
    },
    link: /^\?morph=0\.\d+&morph-run=120&lat=\d+&stopped$/,
    ratios: [1, 2],
  },
  {
    name: 'the solid fitted to a projector\'s picture',
    size: { width: 1920, height: 1080 },
    setUp: stopFirst((page) => changed(page, () => menu(page, 'fit'))),
    link: /^\?lat=\d+&zoom=fit&stopped$/,
    check: (page) => assertFitted(page),
  },
  {
    name: 'the solid fitted to a laptop\'s picture, with letters',
    size: { width: 1280, height: 800 },
    setUp: stopFirst(async (page) => {
      await changed(page, () => menu(page, 'letters'));
      // By its keys, as the menu's table gives them.
      await changed(page, async () => {
        await page.keyboard.down('Control');
        await page.keyboard.down('Shift');
        await page.keyboard.press('KeyF');
        await page.keyboard.up('Shift');
        await page.keyboard.up('Control');
      });
    }),
    link: /^\?letters&lat=\d+&zoom=fit&stopped$/,
    check: (page) => assertFitted(page),
    ratios: [1, 2],
  },
  {
    name: 'a malformed part left out alone',
    query: '?cut=B,D,Z&letters&zoom=99&lat=35&stopped',
    link: /^\?letters&lat=35&stopped$/,
    ratios: [1, 2],
  },
  {
    name: 'of a repeated lang the last',
    query: '?lang=ja&lang=en',
    setUp: (page) => tickThenStop(page, 1),
    link: /^\?lat=\d+&stopped&lang=en$/,
    check: async (page) => {
      assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
      assert.equal(await page.$eval('#BtnKaiten', (b) => b.textContent), 'Rotate');
    },
  },
];

for (const b of Browsers) {
  describe(`links in ${b.name}`, () => {
    let browser, url;
    withSite((site) => ({ browser, url } = site), b);

    for (const row of Rows) {
      for (const ratio of row.ratios ?? [1]) {
        test(`${row.name} at ratio ${ratio}`, async () => {
          const { page, problems } = await openPage(browser, url, { ratio, query: row.query ?? '', ...row.size });
          await row.setUp?.(page);
          await row.check?.(page);
          await shownFrames(page);
          const shown = await canvasPixels(page);
          const link = new URL(page.url()).search;
          assert.match(link, row.link);
          // Opened afresh: nothing of the first visit kept, the same picture,
          // and the same address.
          const context = await browser.createBrowserContext();
          try {
            const fresh = await openPage(context, url, { ratio, query: link, ...row.size });
            await row.check?.(fresh.page);
            await shownFrames(fresh.page);
            assert.equal(firstDifference(await canvasPixels(fresh.page), shown), '', `${link} opened afresh`);
            assert.equal(new URL(fresh.page.url()).search, link);
            assert.deepEqual(fresh.problems, []);
          } finally {
            await context.close();
          }
          // vorn-render draws the same link; a link opened and not changed
          // since, as it was given too.
          for (const drawn of row.setUp ? [link] : [link, row.query])
            assert.equal(firstDifference(shown, linkedFrame(drawn, shown, ratio)), '', `vorn-render --link '${drawn}'`);
          assert.deepEqual(problems, []);
          await page.close();
        });
      }
    }
  });
}
