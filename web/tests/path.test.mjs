// 糸の最短経路… in two real browsers: a link's string is vorn-render's
// picture of that link at ratio 1 and 2, and the dialog goes on with it;
// the dialog typed sets the string (the shortest, then over faces chosen),
// vorn-render's pixels each time, its length and crossings said; a wrong
// face is said and the string gone; closed, the designed frame; axe-core
// finds nothing in it, in Japanese and English.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import {
  assertFrame, axeFindings, besidePicture, Browsers, canvasPixels, firstDifference, linkedFrame, menu, openPage,
  setValue, tickThenStop, withSite,
} from './support.mjs';

const wordsShown = (page) => page.$eval('#PathWords', (e) => e.textContent);

for (const b of Browsers) {
  describe(`the string over the surface in ${b.name}`, () => {
    let browser, url;
    withSite((site) => ({ browser, url } = site), b);

    for (const ratio of [1, 2]) {
      test(`a link's string is vorn-render's picture of it at ratio ${ratio}`, async () => {
        const link = 'solid=cube&path=AB:1/3,G&path-over=ABCD,BCGF&lat=30&lon=40&stopped';
        const { page, problems } = await openPage(browser, url, { ratio, query: `?${link}` });
        const shown = await canvasPixels(page);
        assert.equal(firstDifference(shown, linkedFrame(link, shown, ratio)), '');
        // The dialog goes on with it.
        await menu(page, 'path');
        assert.deepEqual(await page.evaluate(() => ['PathFrom', 'PathTo', 'PathFaces'].map((id) =>
          document.getElementById(id).value)), ['AB:1/3', 'G', 'ABCD,BCGF']);
        assert.equal(await page.$eval('#PathOverFaces', (r) => r.checked), true);
        assert.match(await wordsShown(page), /^PG = /);
        assert.deepEqual(problems, []);
        await page.close();
      });
    }

    test('typed in the dialog, the string is drawn and told', async () => {
      const { page, problems } = await openPage(browser, url);
      const at = await tickThenStop(page, 2);
      await menu(page, 'path');
      assert.equal(await page.$eval('#Path', (d) => d.open && !d.matches(':modal')), true);
      assert.equal(await besidePicture(page, 'Path'), true);
      assert.equal(await page.evaluate(() => document.activeElement.id), 'PathFrom');
      assert.match(await wordsShown(page), /糸の両端を選びます/);
      await setValue(page, '#PathFrom', 'A');
      await setValue(page, '#PathTo', 'G');
      assert.match(await wordsShown(page), /^AG = √5 ≈ 2\.236\n/);
      await assertFrame(page, ['--path', 'A,G'], at, 'the shortest string');
      await page.click('#PathOverFaces');
      assert.equal(await page.$eval('#PathFaces', (f) => f.disabled), false);
      await setValue(page, '#PathFaces', 'ABCD,BCGF');
      assert.match(await wordsShown(page), /辺BCを 1:1 に分ける点を通る/);
      await assertFrame(page, ['--path', 'A,G', '--over', 'ABCD,BCGF'], at, 'the string over two faces');
      assert.deepEqual(await axeFindings(page), []);
      await setValue(page, '#PathFaces', 'ABCD,XYZW');
      assert.match(await wordsShown(page), /「XYZW」 は正六面体（立方体）の面ではありません。/);
      assert.equal(await page.evaluate(async () => (await import('./state.js')).state.Viewer.path()), null);
      await page.click('#PathClose');
      await assertFrame(page, [], at, 'closed');
      assert.deepEqual(problems, []);
      await page.close();
    });

    test('in English', async () => {
      const { page, problems } = await openPage(browser, url, { query: '?lang=en&stopped' });
      await menu(page, 'path');
      await setValue(page, '#PathFrom', 'A');
      await setValue(page, '#PathTo', 'BC:1/2');
      assert.match(await wordsShown(page), /^AQ = .*\nQ: the point dividing BC in 1:1\nfaces: /);
      assert.equal(await page.$eval('label[for="PathFrom"]', (l) => l.textContent), 'Start');
      assert.deepEqual(await axeFindings(page), []);
      assert.deepEqual(problems, []);
      await page.close();
    });
  });
}
