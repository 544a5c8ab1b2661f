// 数える… in two real browsers: 次へ lights one corner after another as
// vorn-render draws the same count (at ratio 1 and 2), 辺 counts the edges
// to the end, where the words work V − E + F out in Japanese and English,
// and closing the dialog brings the designed frame back.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { assertFrame, Browsers, English, menu, openPage, Tables, tickThenStop, withSite } from './support.mjs';

const { Words } = Tables;
const counted = (page) => page.evaluate(async () => (await import('./state.js')).state.Viewer.countShown());

for (const b of Browsers) {
  describe(`counting in ${b.name}`, () => {
    let browser, url;
    withSite((site) => ({ browser, url } = site), b);

    for (const ratio of [1, 2]) {
      test(`step by step as vorn-render draws it at ratio ${ratio}`, async () => {
        const { page, problems } = await openPage(browser, url, { ratio });
        const at = await tickThenStop(page, 2);
        await menu(page, 'count');
        assert.equal(await page.$eval('#Count', (d) => d.open && !d.matches(':modal')), true);
        for (let k = 0; k < 5; ++k) await page.click('#CountNext');
        assert.equal((await counted(page)).counted, 5);
        await assertFrame(page, ['--count', 'corners', '--count-at', '5'], at, 'five corners');
        const kinds = await page.$$('#Count input[name="CountWhat"]');
        await kinds[1].click();
        assert.equal((await counted(page)).counted, 0);
        for (let k = 0; k < 12; ++k) await page.click('#CountNext');
        assert.deepEqual(await counted(page), { what: 1, run: false, counted: 12, total: 12, V: 8, E: 12, F: 6 });
        assert.equal(await page.$eval('#CountNext', (n) => n.disabled), true);
        await assertFrame(page, ['--count', 'edges', '--count-at', '12'], at, 'every edge');
        const said = await page.$eval('#CountWords', (w) => w.textContent);
        assert.ok(said.includes(Words.countEuler.replace('%1', '8').replace('%2', '12').replace('%3', '6').replace('%4', '2')), said);
        await page.click('#CountClose');
        assert.equal(await counted(page), null);
        await assertFrame(page, [], at, 'closed');
        assert.deepEqual(problems, []);
        await page.close();
      });
    }

    test('the words in English', async () => {
      const { page } = await openPage(browser, url, { query: '?lang=en&count=faces&count-at=6&stopped' });
      await menu(page, 'count');
      const said = await page.$eval('#CountWords', (w) => w.textContent);
      assert.ok(said.includes(English[Words.countEuler].replace('%1', '8').replace('%2', '12').replace('%3', '6')
        .replace('%4', '2')), said);
      await page.close();
    });
  });
}
