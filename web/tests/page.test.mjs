// The page in two real browsers: settings chosen through the page's own
// controls draw vorn-render's very pixels (at ratio 1 and 2, and on a
// phone), the solid by hand and the picture menu do what the window's do,
// saved files hold the exact pixels, and a page that cannot start says why.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { pathToFileURL } from 'node:url';
import { PNG } from 'pngjs';
import {
  angles, Browsers, canvasPixels, firstDifference, gifFrames, openPage, renderedFrame, renderedGifFrames,
  savedFiles, shownFrames, shownSince, Site, tickThenStop, withSite,
} from './support.mjs';

// Settings chosen by clicks and keys, and vorn-render's options for them.
const Settings = [
  { name: 'start', choose: async () => {}, options: [], link: '?stopped' },
  {
    name: 'dodecahedron, cross, axes',
    choose: async (page) => {
      await page.click('#RdoMensuu label:nth-of-type(4)');
      await page.click('#RdoPaint label:nth-of-type(3)');
      await page.click('#LblAxis');
    },
    options: ['--solid', '12', '--fill', 'cross', '--axes'],
    link: '?solid=dodecahedron&fill=cross&axes&stopped',
  },
  {
    name: 'truncated only, blue, perspective',
    choose: async (page) => {
      await page.click('#ClbKatachi label:nth-of-type(2) input');
      await page.click('#ClbKatachi label:nth-of-type(1) input');
      await page.click('#RdoColor label:nth-of-type(4)');
      await page.click('#RdoTouei label:nth-of-type(2)');
    },
    options: ['--outline', 'truncated', '--color', 'blue', '--perspective'],
    link: '?outline=truncated&color=blue&perspective&stopped',
  },
  {
    name: 'icosahedron, midpoints, diagonal cross, point looked at by keys',
    choose: async (page) => {
      await page.click('#RdoMensuu label:nth-of-type(5)');
      await page.click('#ClbKatachi label:nth-of-type(3) input');
      await page.click('#RdoPaint label:nth-of-type(2)');
      await page.focus('#EdtObjectX');
      for (let i = 0; i < 25; ++i) await page.keyboard.press('ArrowUp');
      await page.focus('#EdtObjectZ');
      for (let i = 0; i < 3; ++i) await page.keyboard.press('PageDown');
      await page.click('#UpdObjectY button:nth-of-type(2)');
      // The fastest speed, from the keyboard.
      await page.focus('#BarSpeed');
      await page.keyboard.press('Home');
    },
    options: ['--solid', '20', '--outline', 'regular,midpoint', '--fill', 'diagcross', '--look-at', '0.25,-0.01,-0.3'],
    link: '?solid=icosahedron&outline=regular,midpoint&fill=diagcross&look-at=0.25,-0.01,-0.3&speed=1&stopped',
    check: async (page) => {
      const fields = await page.$$eval('input.coordinate', (f) => f.map((e) => e.value.replace(',', '.')));
      assert.deepEqual(fields, ['0.25', '-0.01', '-0.30']);
    },
  },
];

// A stopped view's link says the latitude it stands at, but the first
// frame's, before "stopped".
const withLat = (link, lat) => (lat === 3 ? link : link.replace(/stopped$/, `lat=${lat}&stopped`));

for (const b of Browsers) {
  describe(`in ${b.name}`, () => {
    let browser, url;
    withSite((site) => ({ browser, url } = site), b);

    for (const ratio of [1, 2]) {
      test(`settings chosen on the page draw vorn-render's pixels at ratio ${ratio}`, async () => {
        for (const s of Settings) {
          const { page, problems } = await openPage(browser, url, { ratio });
          await s.choose(page);
          const at = await tickThenStop(page, 2);
          // What the README shows: the page in Chromium, as these tests see it.
          if (s === Settings[1]) await page.screenshot({ path: `${Site}/../page-${b.name}-r${ratio}.png` });
          await s.check?.(page);
          const shown = await canvasPixels(page);
          const expected = renderedFrame(s.options, at, shown, ratio);
          assert.equal(firstDifference(shown, expected), '', `${s.name} at ${at.lat}, ${at.lon}`);
          // The address says the view, and brings it back: stopped, then
          // turning with 回転, the same settings' pixels.
          const link = new URL(page.url()).search;
          assert.equal(link, withLat(s.link, at.lat));
          assert.deepEqual(problems, []);
          await page.close();
          if (ratio !== 1) continue;
          const linked = await openPage(browser, url, { query: link });
          assert.equal(await linked.page.$eval('#BtnKaiten', (b) => b.disabled), false);
          await s.check?.(linked.page);
          // Stopped where the link says: the very picture it was made from.
          assert.equal(firstDifference(await canvasPixels(linked.page), shown), '', `${s.name} opened`);
          await linked.page.click('#BtnKaiten');
          const again = await tickThenStop(linked.page, 1);
          const shownAgain = await canvasPixels(linked.page);
          assert.equal(firstDifference(shownAgain, renderedFrame(s.options, again, shownAgain)), '', `${s.name} linked`);
          assert.equal(new URL(linked.page.url()).search, withLat(s.link, again.lat));
          assert.deepEqual(linked.problems, []);
          await linked.page.close();
        }
      });
    }

    test('a link with bad settings keeps the good ones, each bad one left out', async () => {
      const { page, problems } = await openPage(browser, url,
        { query: '?solid=7&color=yellow&look-at=2,0,0&axes=maybe&fill=%zz&unknown=1&perspective&lang=en' });
      const chosen = await page.evaluate(() => ['RdoMensuu', 'RdoColor', 'RdoPaint', 'RdoTouei'].map((name) =>
        [...document.querySelectorAll(`input[name="${name}"]`)].findIndex((r) => r.checked)));
      assert.deepEqual(chosen, [1, 2, 0, 1]);
      assert.equal(await page.$eval('#ChkAxis', (c) => c.checked), false);
      assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
      // The address keeps what the page shows, in the language chosen.
      assert.equal(new URL(page.url()).search, '?color=yellow&perspective&lang=en');
      assert.deepEqual(problems, []);
      await page.close();
    });

    test("the panel and the picture menu are the core's tables", async () => {
      const { page, problems } = await openPage(browser, url);
      const differences = await page.evaluate(async () => {
        // The tables as the core wrote them at build time.
        const { Panel, TabOrder, PictureMenu } = await import('./tables.js');
        const found = [];
        const differ = (what, shown, table) => { if (shown !== table) found.push(`${what}: ${shown} ≠ ${table}`); };
        const tabStops = [];
        for (const c of Panel) {
          if (c.kind === 'form') { differ('title', document.title, c.caption.trim()); continue; }
          const e = document.getElementById(c.name);
          if (!e) { found.push(`${c.name} missing`); continue; }
          if (c.caption !== null && c.kind !== 'edit') differ(`${c.name} caption`, e.textContent, c.caption);
          if (c.kind === 'edit') differ(`${c.name} text`, e.value, c.caption);
          if (c.hint !== null) differ(`${c.name} hint`, e.getAttribute('aria-label'), c.hint);
          if (c.items.length > 0)
            differ(`${c.name} items`, [...e.querySelectorAll('label span')].map((s) => s.textContent).join('|'), c.items.join('|'));
          if (c.kind === 'radio-group') differ(`${c.name} start`, [...e.querySelectorAll('input')].findIndex((r) => r.checked), c.start);
          if (c.kind === 'check-box') differ(`${c.name} start`, e.checked, c.start !== 0);
          if (c.kind === 'track-bar') differ(`${c.name} range`, `${e.min} ${e.max} ${e.value}`, `${c.min} ${c.max} ${c.start}`);
          // At its stored place in its parent where it keeps no side (the
          // range input is drawn at the top of its place).
          if (c.kind !== 'picture' && c.align === '') {
            const height = c.kind === 'track-bar' ? e.offsetHeight : c.height;
            differ(`${c.name} place`, `${e.offsetLeft} ${e.offsetTop} ${e.offsetWidth} ${e.offsetHeight}`,
              `${c.left} ${c.top} ${c.width} ${height}`);
          }
        }
        // The designed tab order is the document's (a radio group is one
        // stop), and beyond it the outline list's marks.
        const order = [...TabOrder, 'ClbKatachi'];
        for (const e of document.querySelectorAll('#PnlMain input:not([tabindex="-1"]), #PnlMain button:not([tabindex="-1"])'))
          tabStops.push(e.type === 'radio' ? e.name : e.id || e.closest('[id]').id);
        differ('tab order', [...new Set(tabStops)].join(' '), order.join(' '));
        // The picture menu: its items and the lines between groups.
        const menu = [...document.getElementById('PictureMenu').children]
          .map((e) => (e.tagName === 'HR' ? '—' : `${e.dataset.action}:${e.textContent}`)).join(' ');
        differ('menu', menu, PictureMenu.map((m, i) => `${m.groupStart && i > 0 ? '— ' : ''}${m.id}:${m.text}`).join(' '));
        return found;
      });
      assert.deepEqual(differences, []);
      assert.deepEqual(problems, []);
      await page.close();
    });

    test('the solid by hand: drag, wheel, steps, reset', async () => {
      const { page, problems } = await openPage(browser, url);
      const at = await tickThenStop(page, 1);
      const stopped = await canvasPixels(page);
      const box = await (await page.$('#KivoImage1')).boundingBox();
      const cx = box.x + box.width / 2, cy = box.y + box.height / 2;
      // Five steps right, two down, by the mouse.
      let frames = await shownFrames(page);
      await page.mouse.move(cx, cy);
      await page.mouse.down();
      await page.mouse.move(cx + 16, cy + 7);
      await page.mouse.move(cx + 32, cy + 14);
      await page.mouse.up();
      await shownSince(page, frames, { lifted: true });
      const turned = await angles(page);
      assert.deepEqual(turned, { lat: (at.lat + 15) % 360, lon: (at.lon + 6) % 360 });
      assert.equal(firstDifference(await canvasPixels(page), renderedFrame([], turned, stopped)), '');
      // Back by the keys: Right and Left step the stopped picture.
      await page.focus('#KivoImage1');
      frames = await shownFrames(page);
      await page.keyboard.press('ArrowRight');
      await shownSince(page, frames);
      const stepped = await angles(page);
      assert.equal(stepped.lat, (turned.lat + 3) % 360);
      assert.equal(firstDifference(await canvasPixels(page), renderedFrame([], stepped, stopped)), '');
      // The wheel zooms in and back out to the same picture.
      const before = await canvasPixels(page);
      await page.mouse.move(cx, cy);
      frames = await shownFrames(page);
      await page.mouse.wheel({ deltaY: -300 });
      await shownSince(page, frames);
      const closer = await canvasPixels(page);
      assert.notEqual(firstDifference(closer, before), '');
      frames = await shownFrames(page);
      await page.mouse.wheel({ deltaY: 300 });
      await shownSince(page, frames);
      assert.equal(firstDifference(await canvasPixels(page), before), '');
      // Reset from the menu: zoom and the point looked at, through the fields.
      await page.mouse.wheel({ deltaY: -200 });
      await page.click('#UpdObjectX button:nth-of-type(1)');
      await page.click('#KivoImage1', { button: 'right' });
      frames = await shownFrames(page);
      await page.click('#PictureMenu [data-action="reset"]');
      await shownSince(page, frames);
      assert.equal(await page.$eval('#EdtObjectX', (e) => e.value.replace(',', '.')), '0.00');
      assert.equal(firstDifference(await canvasPixels(page), before), '');
      // Ctrl+0 too.
      await page.mouse.move(cx, cy);
      await page.mouse.wheel({ deltaY: -100 });
      frames = await shownFrames(page);
      await page.keyboard.down('Control');
      await page.keyboard.press('0');
      await page.keyboard.up('Control');
      await shownSince(page, frames);
      assert.equal(firstDifference(await canvasPixels(page), before), '');
      assert.deepEqual(problems, []);
      await page.close();
    });

    test('saved picture and animation hold the exact pixels', async () => {
      const { page, problems } = await openPage(browser, url, { width: 500, height: 400 });
      await page.click('#RdoMensuu label:nth-of-type(1)');
      const at = await tickThenStop(page, 2);
      const shown = await canvasPixels(page);
      await page.keyboard.down('Control');
      await page.keyboard.press('s');
      await page.keyboard.up('Control');
      const [png] = await savedFiles(page, 1);
      assert.equal(png.name, 'vorn.png');
      const decoded = PNG.sync.read(png.bytes);
      assert.equal(firstDifference({ width: decoded.width, height: decoded.height, data: decoded.data }, shown), '');
      // The next circle: vorn-render from these angles, the first frame left out.
      await page.click('#KivoImage1', { button: 'right' });
      await page.click('#PictureMenu [data-action="export"]');
      const [, gif] = await savedFiles(page, 2);
      assert.equal(gif.name, 'vorn.gif');
      const frames = gifFrames(gif.bytes);
      assert.equal(frames.length, 120);
      const rendered = renderedGifFrames(['--solid', '4', '--lat', String(at.lat), '--lon', String(at.lon)], 121, shown);
      for (let i = 0; i < 120; ++i) assert.equal(firstDifference(frames[i], rendered[i + 1]), '', `frame ${i + 1}`);
      // The window's own frame did not move: a step goes on from where it was.
      await page.focus('#KivoImage1');
      const shownBefore = await shownFrames(page);
      await page.keyboard.press('ArrowRight');
      await shownSince(page, shownBefore);
      const next = { lat: (at.lat + 3) % 360, lon: at.lat + 3 >= 360 ? (at.lon + 3) % 360 : at.lon };
      assert.deepEqual(await angles(page), next);
      assert.equal(firstDifference(await canvasPixels(page), renderedFrame(['--solid', '4'], next, shown)), '');
      assert.deepEqual(problems, []);
      await page.close();
    });

    test('an animation that cannot be saved says why', async () => {
      // The saving worker cannot load: its file is not on the server. (Not
      // by failing its request: once the page is kept for offline use, the
      // kept file would answer.)
      const { page } = await openPage(browser, url, {
        beforeStart: () => {
          window.Worker = class extends Worker {
            constructor(name, options) {
              super(String(name).replace('animation-worker.js', 'missing-worker.js'), options);
            }
          };
        },
      });
      await page.click('#KivoImage1', { button: 'right' });
      await page.click('#PictureMenu [data-action="export"]');
      await page.waitForFunction(() => document.getElementById('ErrorBox').open, { timeout: 10000 });
      assert.equal(await page.$eval('#Progress', (d) => d.open), false);
      await page.close();
    });

    test("the solid's net, unfolding and facts from the menu", async () => {
      const { page, problems } = await openPage(browser, url);
      const at = await tickThenStop(page, 2);
      const menu = async (action) => {
        await page.click('#KivoImage1', { button: 'right' });
        await page.click(`#PictureMenu [data-action="${action}"]`);
      };
      // The net: an A4 sheet of the shown solid, to print or save.
      await menu('net');
      await page.waitForFunction(() => document.getElementById('Net').open);
      await page.click('#NetSave');
      const [net] = await savedFiles(page, 1);
      assert.equal(net.name, 'vorn-net.svg');
      const svg = net.bytes.toString('utf8');
      assert.match(svg, /width="210.000mm" height="297.000mm"/);
      assert.match(svg, /頂点 8、辺 12、面 6/);
      await page.click('#NetClose');
      // The facts of the shown solid.
      await menu('facts');
      assert.match(await page.$eval('#FactsText', (p) => p.textContent), /^正六面体（立方体）\n面：正方形\n/);
      await page.keyboard.press('Escape');
      // Unfolding: the steps open the solid; off, the designed frame again.
      const designed = await canvasPixels(page);
      await menu('unfold');
      await page.focus('#KivoImage1');
      let frames = await shownFrames(page);
      for (let i = 0; i < 20; ++i) await page.keyboard.press('ArrowRight');
      await shownSince(page, frames);
      assert.notEqual(firstDifference(await canvasPixels(page), designed), '');
      frames = await shownFrames(page);
      await menu('unfold');
      await shownSince(page, frames);
      const now = await angles(page);
      assert.deepEqual(now, { lat: (at.lat + 60) % 360, lon: at.lat + 60 >= 360 ? (at.lon + 3) % 360 : at.lon });
      assert.equal(firstDifference(await canvasPixels(page), renderedFrame([], now, designed)), '');
      assert.deepEqual(problems, []);
      await page.close();
    });

    test('a phone: the picture first, as wide as the screen, exact at its pixels', async () => {
      const { page, problems } = await openPage(browser, url, { width: 390, height: 844, ratio: 3, touch: true });
      const layout = await page.evaluate(() => {
        const c = document.getElementById('KivoImage1').getBoundingClientRect();
        const p = document.getElementById('PnlMain').getBoundingClientRect();
        return { left: c.left, width: c.width, bottom: c.bottom, panelTop: p.top };
      });
      assert.equal(layout.left, 0);
      assert.equal(layout.width, 390);
      assert.ok(layout.panelTop >= layout.bottom - 1, JSON.stringify(layout));
      const at = await tickThenStop(page, 2);
      const shown = await canvasPixels(page);
      assert.equal(shown.width, 1170);
      assert.equal(firstDifference(shown, renderedFrame([], at, shown, 3)), '');
      // Turned on its side, the stopped picture is drawn again at its new size.
      const frames = await shownFrames(page);
      await page.setViewport({ width: 844, height: 390, deviceScaleFactor: 3, hasTouch: true, isMobile: true });
      await shownSince(page, frames);
      const turned = await canvasPixels(page);
      assert.notEqual(turned.width, shown.width);
      assert.equal(firstDifference(turned, renderedFrame([], at, turned, 3)), '');
      assert.deepEqual(problems, []);
      await page.close();
    });

    test('in English; 終了 ends the program', async () => {
      const { page, problems } = await openPage(browser, url, { query: '?lang=en' });
      await page.screenshot({ path: `${Site}/../page-${b.name}-en.png` });
      const captions = await page.$$eval('#PnlDousa button, #RdoMensuu span', (e) => e.map((x) => x.textContent));
      assert.deepEqual(captions, ['Rotate', 'Stop', 'Exit', '4 faces', '6 faces', '8 faces', '12 faces', '20 faces']);
      // Every control has a name a screen reader says, the picture a text.
      const unnamed = await page.$$eval('#FormVorn input, #FormVorn button, #FormVorn fieldset', (all) =>
        all.filter((e) => !(e.getAttribute('aria-label') || e.labels?.[0]?.textContent.trim() ||
          e.closest('label')?.textContent.trim() || e.textContent.trim() ||
          (e.getAttribute('aria-labelledby') && document.getElementById(e.getAttribute('aria-labelledby')).textContent)))
          .map((e) => e.outerHTML.slice(0, 60)));
      assert.deepEqual(unnamed, []);
      assert.match(await page.$eval('#KivoImage1', (c) => c.getAttribute('aria-label')), /^6 faces, Regular, Red/);
      // F1: the help, in English.
      await page.keyboard.press('F1');
      await page.waitForFunction(() => document.getElementById('Help').open);
      const help = await page.$eval('#HelpText', (h) => h.textContent);
      assert.match(help, /Reset View/);
      assert.match(help, /Saves the picture as PNG\./);
      await page.click('#HelpClose');
      // Exit ends the program and says how to start again; no tick follows.
      await page.click('#ButtonClose');
      const message = await page.$eval('#Message', (m) => (m.hidden ? '' : m.textContent));
      assert.match(message, /Reload the page/);
      const frames = await shownFrames(page);
      const at = await angles(page);
      // Had Timer1 still been set, its tick would come before a timeout of
      // its interval set now, and show by the display frame after that.
      await page.evaluate(() => new Promise((resolve) => setTimeout(() => requestAnimationFrame(() => resolve()),
        Number(document.getElementById('BarSpeed').value))));
      assert.equal(await page.$eval('#KivoImage1', (c) => c.shownFrames), frames);
      assert.deepEqual(await angles(page), at);
      assert.deepEqual(problems, []);
      await page.close();
    });

    test('a page that cannot start says why', async () => {
      const page = await browser.newPage();
      await page.evaluateOnNewDocument(() => { delete window.WebAssembly; });
      await page.goto(url);
      await page.waitForFunction(() => document.getElementById('Message').classList.contains('problem'));
      assert.match(await page.$eval('#Message', (m) => m.textContent), /WebAssembly/);
      await page.close();
      const file = await browser.newPage();
      await file.goto(pathToFileURL(`${Site}/index.html`).href);
      await file.waitForFunction(() => document.getElementById('Message').classList.contains('problem'));
      assert.match(await file.$eval('#Message', (m) => m.textContent), /ウェブサーバー/);
      await file.close();
    });
  });
}

describe('touch in chromium', () => {
  let browser, url;
  withSite((site) => ({ browser, url } = site), Browsers[0]);

  // A finger turns the solid as the mouse does; two fingers spread and
  // close zoom in and back out.
  test('a finger turns, a pinch zooms', async () => {
    const { page, problems } = await openPage(browser, url, { touch: true });
    const at = await tickThenStop(page, 1);
    const stopped = await canvasPixels(page);
    const box = await (await page.$('#KivoImage1')).boundingBox();
    const cx = Math.round(box.x + box.width / 2), cy = Math.round(box.y + box.height / 2);
    const cdp = await page.createCDPSession();
    const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', {
      type, touchPoints: points.map(([x, y], id) => ({ x, y, id })),
    });
    let frames = await shownFrames(page);
    await touch('touchStart', [[cx, cy]]);
    await touch('touchMove', [[cx + 20, cy]]);
    await touch('touchMove', [[cx + 38, cy]]);
    await touch('touchEnd', []);
    await shownSince(page, frames, { lifted: true });
    const turned = await angles(page);
    assert.deepEqual(turned, { lat: (at.lat + 18) % 360, lon: at.lon });
    assert.equal(firstDifference(await canvasPixels(page), renderedFrame([], turned, stopped)), '');
    const before = await canvasPixels(page);
    frames = await shownFrames(page);
    await touch('touchStart', [[cx - 20, cy], [cx + 20, cy]]);
    for (const d of [30, 45, 60, 80]) await touch('touchMove', [[cx - d, cy], [cx + d, cy]]);
    await shownSince(page, frames);
    assert.notEqual(firstDifference(await canvasPixels(page), before), '');
    frames = await shownFrames(page);
    for (const d of [60, 45, 30, 20]) await touch('touchMove', [[cx - d, cy], [cx + d, cy]]);
    await touch('touchEnd', []);
    await shownSince(page, frames, { lifted: true });
    assert.equal(firstDifference(await canvasPixels(page), before), '');
    assert.deepEqual(problems, []);
    await page.close();
  });
});
