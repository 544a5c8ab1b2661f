// The cut's construction in the page's 切断 dialog, in two real browsers:
// 手順 opens the steps at the given points, 次へ and 戻る step, 予想してから
// shows the points alone until 答えを見る, each picture vorn-render's with
// the same steps (at ratio 1 and 2); the step's line under the buttons and
// in the picture's words, in Japanese and English; a link at a step opens
// the dialog there; a plane moved has no steps. 手順を保存… downloads
// vorn-render's sheet of the steps, in the page's language.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import {
  assertFrame, Browsers, changed, menu, openPage, Render, savedFiles, setValue, tickThenStop, withSite,
} from './support.mjs';

const stepWords = (page) => page.$eval('#CutStepWords', (p) => p.textContent);
const pictureWords = (page) => page.$eval('#KivoImage1', (c) => c.getAttribute('aria-label'));
const pentagon = ['--cut', 'AB:0.5,AD:0.5,G'];

// vorn-render's sheet of the steps as SVG.
function renderedSheet(options) {
  const dir = mkdtempSync(join(tmpdir(), 'vorn-steps-'));
  try {
    execFileSync(Render, [...options, '--steps', '-o', join(dir, 'steps.svg')]);
    return readFileSync(join(dir, 'steps.svg'));
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

for (const b of Browsers) {
  describe(`the cut's steps in ${b.name}`, () => {
    let browser, url;
    withSite((site) => ({ browser, url } = site), b);

    for (const ratio of [1, 2]) {
      test(`stepped through, each picture is vorn-render's at ratio ${ratio}`, async () => {
        const { page, problems } = await openPage(browser, url, { ratio });
        const at = await tickThenStop(page, 2);
        await menu(page, 'cut');
        assert.equal(await page.$eval('#CutStepsShown', (e) => e.disabled), true);
        await setValue(page, '#CutPoint1', 'AB:0.5');
        await setValue(page, '#CutPoint2', 'AD:0.5');
        await setValue(page, '#CutPoint3', 'G');
        await assertFrame(page, pentagon, at, 'the cut');
        assert.equal(await page.$eval('#CutSteps', (e) => e.hidden), true);
        await changed(page, () => page.click('#CutStepsShown'));
        assert.equal(await stepWords(page), '手順 0/6: 3点P, Q, Gが与えられている');
        await assertFrame(page, [...pentagon, '--steps', '--step', '0'], at, 'step 0');
        await changed(page, () => page.click('#CutStepNext'));
        await changed(page, () => page.click('#CutStepNext'));
        await changed(page, () => page.click('#CutStepNext'));
        await changed(page, () => page.click('#CutStepBack'));
        assert.equal(await stepWords(page), '手順 2/6: 直線PQと辺CBの延長の交点をXとする（辺を延長して交点を求める）');
        assert.match(await pictureWords(page), /切断 手順 2\/6: 直線PQと辺CBの延長/);
        await assertFrame(page, [...pentagon, '--steps', '--step', '2'], at, 'step 2');
        await page.waitForFunction(() => location.search.includes('cut-step=2'));
        // The guess hides the section and its facts until the answer.
        await changed(page, () => page.click('#CutGuess'));
        assert.equal(await page.$eval('#CutFacts', (e) => e.hidden), true);
        await assertFrame(page, [...pentagon, '--steps', '--guess'], at, 'the guess');
        await changed(page, () => page.click('#CutAnswer'));
        assert.equal(await page.$eval('#CutFacts', (e) => e.hidden), false);
        await assertFrame(page, pentagon, at, 'the answer');
        // A plane moved has no steps, and says why.
        await changed(page, () => setValue(page, '#CutShift', '2'));
        assert.equal(await page.$eval('#CutStepNext', (e) => e.disabled), true);
        assert.match(await stepWords(page), /動かさない/);
        assert.deepEqual(problems, []);
        await page.close();
      });
    }

    for (const lang of ['', '&lang=en']) {
      test(`手順を保存… downloads vorn-render's sheet${lang ? ' in English' : ''}`, async () => {
        const { page, problems } = await openPage(browser, url, {
          query: `?solid=cube&cut=AB:0.5,AD:0.5,G&cut-step=2&stopped${lang}`,
        });
        await menu(page, 'cut');
        assert.equal(await page.$eval('#CutStepsSave', (e) => e.disabled), false);
        await page.click('#CutStepsSave');
        const [file] = await savedFiles(page, 1);
        assert.equal(file.name, 'vorn-steps.svg');
        const theirs = renderedSheet([...pentagon, ...(lang ? ['--lang', 'en'] : [])]);
        assert.ok(file.bytes.equals(theirs), 'the sheet differs from vorn-render\'s');
        assert.ok(file.bytes.toString('utf8').includes(lang ? 'Step 6/6: ' : '手順 6/6: '));
        // A plane moved has no sheet either.
        await changed(page, () => setValue(page, '#CutShift', '2'));
        assert.equal(await page.$eval('#CutStepsSave', (e) => e.disabled), true);
        assert.deepEqual(problems, []);
        await page.close();
      });
    }

    test('a link at a step opens the dialog there, in English too', async () => {
      const { page, problems } = await openPage(browser, url, {
        query: '?solid=cube&letters&cut=BC:0.5,CD:0.5,DH:0.5&cut-step=3&stopped&lang=en',
      });
      assert.match(await pictureWords(page), /Step 3\/\d+: /);
      await menu(page, 'cut');
      assert.equal(await page.$eval('#CutSteps', (e) => e.hidden), false);
      assert.match(await stepWords(page), /^Step 3\/\d+: .*\(/);
      assert.deepEqual(problems, []);
      await page.close();
    });
  });
}
