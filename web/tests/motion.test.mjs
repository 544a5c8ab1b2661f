// 動点… in two real browsers: a link's moving points at a time draw
// vorn-render's very pixels (at ratio 1 and 2); the dialog's fields drive
// the motion, its measure and formulas exact, the address following it and
// vorn-render drawing that address alike; the slider by the keys a tenth of
// a second; a wrong field marked and said, the picture kept; 再生 and 停止;
// the graph downloaded as PNG, SVG and CSV; a link's motion in the fields;
// English; axe-core clean with the dialog open.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import {
  axeFindings, Browsers, canvasPixels, changed, firstDifference, linkedFrame, menu, openPage, savedFiles, setValue,
  shownFrames, withSite,
} from './support.mjs';

const Link = '?solid=cube&lat=30&lon=60&stopped&move=P:A-B-C-D@1&move-edge=6cm&move-figure=AEP&move-at=5/2';
const value = (page, id) => page.$eval(`#${id}`, (e) => e.value);
const textOf = (page, id) => page.$eval(`#${id}`, (e) => e.textContent);
const search = (page) => new URL(page.url()).search;

async function assertLinked(page, link, what) {
  await shownFrames(page);
  const shown = await canvasPixels(page);
  const ratio = await page.evaluate(() => window.devicePixelRatio);
  assert.equal(firstDifference(shown, linkedFrame(link, shown, ratio)), '', `${what}: vorn-render --link '${link}'`);
}

for (const b of Browsers) {
  describe(`the moving points in ${b.name}`, () => {
    let browser, url;
    withSite((site) => ({ browser, url } = site), b);

    for (const ratio of [1, 2]) {
      test(`a link's points at a time and the dialog's draw vorn-render's pixels at ratio ${ratio}`, async () => {
        const { page, problems } = await openPage(browser, url, { ratio, query: Link });
        await assertLinked(page, Link, 'the link');
        // The dialog goes on with it: its fields, the measure, the formulas.
        await menu(page, 'move');
        assert.equal(await page.$eval('#Motion', (d) => d.open && !d.matches(':modal')), true);
        assert.equal(await value(page, 'MotionName1'), 'P');
        assert.equal(await value(page, 'MotionChain1'), 'A-B-C-D');
        assert.equal(await value(page, 'MotionEdge'), '6');
        assert.equal(await value(page, 'MotionUnit'), 'cm');
        assert.equal(await value(page, 'MotionFigure'), 'AEP');
        assert.equal(await value(page, 'MotionAt'), '5/2');
        assert.equal(await textOf(page, 'MotionMeasure'), 't = 5/2 秒: 面積 = 15/2 cm²');
        const formulas = (await textOf(page, 'MotionFormulas')).split('\n');
        assert.equal(formulas.length, 3);
        assert.match(formulas[0], /^y = .* \(0 ≤ x ≤ 6\)$/);
        assert.equal(await page.$eval('#MotionTime', (e) => [e.max, e.value].join()), '180,25');
        // Typed: another time and figure; the address follows, and
        // vorn-render draws the address as the page does.
        await changed(page, () => setValue(page, '#MotionAt', '9'));
        await changed(page, () => setValue(page, '#MotionFigure', 'AEBP'));
        assert.match(await textOf(page, 'MotionMeasure'), /^t = 9 秒: 体積 = 18 cm³$/);
        const address = search(page);
        assert.match(address, /move-at=9/);
        assert.match(address, /move-figure=AEBP/);
        await assertLinked(page, address, 'typed');
        // The slider a tenth of a second a key.
        await page.focus('#MotionTime');
        await changed(page, () => page.keyboard.press('ArrowRight'));
        assert.equal(await value(page, 'MotionAt'), '91/10');
        assert.equal(await page.$eval('#MotionTime', (e) => e.getAttribute('aria-valuetext')), '9.1 秒');
        await assertLinked(page, search(page), 'a step on');
        // Without the graph, the points alone.
        await changed(page, () => page.click('#MotionGraph'));
        await assertLinked(page, search(page), 'no graph');
        assert.deepEqual(problems, []);
        await page.close();
      });
    }

    test('a wrong field is marked and said, the picture kept; 再生 runs to the end, 停止 keeps the time', async () => {
      const { page, problems } = await openPage(browser, url, { query: '?solid=cube&stopped' });
      await menu(page, 'move');
      // It starts with a point to change, shown at once.
      assert.equal(await value(page, 'MotionName1'), 'P');
      assert.match(search(page), /move=P:/);
      await setValue(page, '#MotionChain1', 'A-B-C');
      await setValue(page, '#MotionFigure', 'AEP');
      await shownFrames(page);
      const kept = await canvasPixels(page);
      const address = search(page);
      await setValue(page, '#MotionChain1', 'A-C');
      assert.equal(await page.$eval('#MotionChain1', (e) => e.getAttribute('aria-invalid')), 'true');
      assert.match(await textOf(page, 'MotionWords'), /点 1: A と C を結ぶ辺は/);
      assert.equal(await page.$eval('#MotionSaveGraph', (e) => e.disabled), true);
      await shownFrames(page);
      assert.equal(firstDifference(await canvasPixels(page), kept), '');
      assert.equal(search(page), address);
      await setValue(page, '#MotionChain1', 'A-B-C');
      assert.equal(await page.$eval('#MotionChain1', (e) => e.hasAttribute('aria-invalid')), false);
      // 再生 while the solid stands still says why the points wait; 回転 runs them.
      await page.click('#MotionPlay');
      assert.equal(await page.$eval('#MotionPlay', (e) => e.getAttribute('aria-pressed')), 'true');
      assert.equal(await page.$eval('#MotionStopped', (e) => e.hidden), false);
      await page.click('#BtnKaiten');
      assert.equal(await page.$eval('#MotionStopped', (e) => e.hidden), true);
      await page.waitForFunction(() => Number(document.getElementById('MotionTime').value) >= 3, { timeout: 20000 });
      await page.click('#MotionPlay');
      const at = await value(page, 'MotionAt');
      assert.notEqual(at, '0');
      assert.equal(await page.$eval('#MotionPlay', (e) => e.getAttribute('aria-pressed')), 'false');
      const step = await page.$eval('#MotionTime', (e) => e.value);
      await new Promise((resolve) => setTimeout(resolve, 300));
      assert.equal(await page.$eval('#MotionTime', (e) => e.value), step);
      assert.equal(await value(page, 'MotionAt'), at);
      // Closed, the points are gone.
      await page.keyboard.press('Escape');
      await page.waitForFunction(() => !document.getElementById('Motion').open);
      assert.doesNotMatch(search(page), /move/);
      assert.deepEqual(problems, []);
      await page.close();
    });

    test('the graph downloads as PNG, SVG and CSV, its words in the language in force', async () => {
      const { page, problems } = await openPage(browser, url, { query: `${Link}&lang=en` });
      await menu(page, 'move');
      assert.equal(await textOf(page, 'MotionMeasure'), 't = 5/2 s: area = 15/2 cm²');
      for (const kind of ['csv', 'svg', 'png']) {
        await page.select('#MotionGraphKind', kind);
        await page.click('#MotionSaveGraph');
      }
      const files = await savedFiles(page, 3);
      assert.deepEqual(files.map((f) => f.name), ['vorn-graph.csv', 'vorn-graph.svg', 'vorn-graph.png']);
      const [csv, svg, png] = files.map((f) => f.bytes);
      assert.match(csv.toString('utf8'), /^x \(s\),/);
      assert.ok(csv.toString('utf8').split('\n').length > 10);
      assert.match(svg.toString('utf8'), /^<\?xml|^<svg/);
      assert.ok(svg.toString('utf8').includes('</svg>'));
      assert.deepEqual([...png.subarray(1, 4)], [0x50, 0x4e, 0x47]);
      assert.deepEqual(problems, []);
      await page.close();
    });

    for (const lang of ['', '&lang=en']) {
      test(`axe-core finds nothing with the dialog open${lang ? ' in English' : ''}, on a desktop and a phone`, async () => {
        for (const screen of [{ width: 1280, height: 800 }, { width: 360, height: 740, ratio: 2, touch: true }]) {
          const { page, problems } = await openPage(browser, url, { ...screen, query: `${Link}${lang}` });
          await menu(page, 'move');
          await page.waitForFunction(() => document.getElementById('Motion').open);
          assert.deepEqual(await axeFindings(page), [], `${screen.width}x${screen.height}`);
          // Every field labelled for a screen reader.
          const unnamed = await page.$$eval('#Motion input, #Motion select, #Motion button', (list) =>
            list.filter((e) => !(e.labels?.length || e.getAttribute('aria-label') || e.getAttribute('aria-labelledby') ||
              e.textContent.trim())).map((e) => e.id));
          assert.deepEqual(unnamed, []);
          assert.deepEqual(problems, []);
          await page.close();
        }
      });
    }
  });
}
