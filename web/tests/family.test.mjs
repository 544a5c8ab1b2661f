// 切頂から双対へ… and 双対を重ねる in two real browsers: the family on its
// slider draws vorn-render's very pixels (at ratio 1 and 2), landing on the
// named stops by pointer and keys, and following another solid; a run there
// and back at the speed chosen, which the slider, t and the words follow;
// closed, or another task dialog opened, the designed frames again; the
// dual over the solid and told in the facts; both in English too.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import {
  angles, assertFrame, besidePicture, Browsers, changed, English, Japanese, menu, openPage, Render, setValue,
  shownFrames, Tables, tickThenStop, withSite,
} from './support.mjs';

const { PictureMenu, Start, Words } = Tables;
const menuText = (id) => PictureMenu.find((item) => item.id === id).text;

// What vorn-render says of the solid (its facts, with the family's or the
// dual's lines as the options ask).
const renderedFacts = (options) => execFileSync(Render, ['--facts', ...options], { encoding: 'utf8' }).trimEnd();


// The viewer's own word on the family: its t (-1 for none) and the ticks
// each way of its run.
const viewer = (page) => page.evaluate(async () => {
  const { Viewer } = (await import('./state.js')).state;
  const { family, familyRun } = Viewer.tasks();
  return { t: family ?? -1, run: familyRun };
});
// What the dialog shows: the slider's position, t beside it and as the
// slider's value text, and the words under it.
const dialogShows = (page) => page.evaluate(() => ({
  step: document.getElementById('FamilyStep').value,
  t: document.getElementById('FamilyTValue').textContent,
  valueText: document.getElementById('FamilyStep').getAttribute('aria-valuetext'),
  words: document.getElementById('FamilyWords').textContent,
}));
const pictureSays = (page) => page.$eval('#KivoImage1', (c) => c.getAttribute('aria-label'));
const tSaid = (digits, english = false) => (english ? English[Words.familyT] : Words.familyT).replace('%1', digits);

// Slider steps of the cube, the frame vorn-render draws for each (the
// stops also as the designed outline), t as written, the t its words are
// of and their lines (a stop's name one of them).
const CubeSteps = [
  { step: '292', frames: [['--morph', '0.292893'], ['--outline', 'truncated']], t: '0.292893', morph: '0.292893', lines: 4 },
  { step: '500', frames: [['--outline', 'midpoint']], t: '0.500', morph: '0.5', lines: 4 },
  { step: '752', frames: [['--morph', '0.75']], t: '0.750', morph: '0.75', lines: 4 },
  { step: '760', frames: [['--morph', '0.76']], t: '0.760', morph: '0.76', lines: 3 },
  { step: '998', frames: [['--morph', '1']], t: '1.000', morph: '1', lines: 4 },
];
// The keys on the slider from 292: an arrow a key step, a page ten, and the ends.
const Keys = [
  { key: 'ArrowRight', step: 297, t: '0.297' },
  { key: 'ArrowDown', step: 292, t: '0.292893' },
  { key: 'PageUp', step: 342, t: '0.342' },
  { key: 'End', step: 1000, t: '1.000' },
  { key: 'PageDown', step: 950, t: '0.950' },
  { key: 'Home', step: 0, t: '0.000' },
];

for (const b of Browsers) {
  describe(`the family and the dual in ${b.name}`, () => {
    let browser, url;
    withSite((site) => ({ browser, url } = site), b);

    for (const ratio of [1, 2]) {
      test(`the family on its slider draws vorn-render's pixels at ratio ${ratio}`, async () => {
        const { page, problems } = await openPage(browser, url, { ratio });
        const at = await tickThenStop(page, 2);
        await menu(page, 'family');
        assert.equal(await page.$eval('#Family', (d) => d.open && !d.matches(':modal')), true);
        assert.equal(await besidePicture(page, 'Family'), true);
        assert.equal(await page.evaluate(() => document.activeElement.id), 'FamilyStep');
        assert.equal(await page.$eval('#FamilyStep', (s) => [s.min, s.max, s.step].join()), `0,${Start.familySteps},1`);
        // At 0 the solid as designed.
        assert.equal((await dialogShows(page)).t, tSaid('0.000'));
        await assertFrame(page, [], at, 'family at 0');
        assert.match(await pictureSays(page), new RegExp(Words.familyTitle));
        for (const { step, frames, t, morph, lines } of CubeSteps) {
          await setValue(page, '#FamilyStep', step);
          for (const options of frames) await assertFrame(page, options, at, `step ${step}, ${options.join(' ')}`);
          const shows = await dialogShows(page);
          assert.deepEqual([shows.step, shows.t, shows.valueText], [step, tSaid(t), tSaid(t)]);
          // The words are the family's lines of the solid's facts.
          const facts = renderedFacts(['--morph', morph]);
          assert.ok(facts.endsWith(`\n${shows.words}`), `${shows.words}\nnot the end of\n${facts}`);
          assert.equal(shows.words.split('\n').length, lines, shows.words);
        }
        // Another task dialog takes its place: the family is gone at once.
        await changed(page, () => menu(page, 'views'));
        assert.equal(await page.$eval('#Family', (d) => d.open), false);
        assert.doesNotMatch(await pictureSays(page), new RegExp(Words.familyTitle));
        assert.deepEqual(await viewer(page), { t: -1, run: 0 });
        await changed(page, () => page.click('#ViewsClose'));
        await assertFrame(page, [], at, 'views closed');
        assert.deepEqual(problems, []);
        await page.close();
      });
    }

    test('the keys step the slider, the stops of another solid, Esc', async () => {
      const { page, problems } = await openPage(browser, url);
      const at = await tickThenStop(page, 1);
      await menu(page, 'family');
      await setValue(page, '#FamilyStep', '292');
      for (const { key, step, t } of Keys) {
        await page.keyboard.press(key);
        const shows = await dialogShows(page);
        assert.deepEqual([shows.step, shows.t, shows.valueText], [String(step), tSaid(t), tSaid(t)], key);
      }
      // At 333 the cube is no stop; the tetrahedron's stop is a third of
      // its edges, which the same step lands on: its truncated outline.
      await setValue(page, '#FamilyStep', '333');
      assert.equal((await dialogShows(page)).t, tSaid('0.333'));
      await changed(page, () => page.click('#RdoMensuu label:nth-of-type(1)'));
      const shows = await dialogShows(page);
      assert.equal(shows.t, tSaid('0.333333'));
      const { t } = await viewer(page);
      assert.ok(renderedFacts(['--solid', '4', '--morph', String(t)]).endsWith(`\n${shows.words}`), shows.words);
      await assertFrame(page, ['--solid', '4', '--outline', 'truncated'], at, 'truncated tetrahedron');
      // Esc closes it: the designed frame, the focus on the picture.
      await page.focus('#FamilySpeed');
      await changed(page, () => page.keyboard.press('Escape'));
      assert.equal(await page.$eval('#Family', (d) => d.open), false);
      await page.waitForFunction(() => document.activeElement.id === 'KivoImage1');
      assert.deepEqual(await viewer(page), { t: -1, run: 0 });
      await assertFrame(page, ['--solid', '4'], at, 'family closed');
      assert.deepEqual(problems, []);
      await page.close();
    });

    test('a run there and back, which the slider, t and the words follow', async () => {
      const { page, problems } = await openPage(browser, url);
      await tickThenStop(page, 1);
      await menu(page, 'family');
      await setValue(page, '#FamilyStep', '100');
      // はやく, ticked: it runs with the ticks, its words waiting meanwhile.
      await page.select('#FamilySpeed', '2');
      await page.click('#FamilyRun');
      const running = await viewer(page);
      assert.equal(running.run, Start.familyRunTicks[2]);
      assert.ok(Math.abs(running.t - 0.1) < 1e-12, String(running.t));
      assert.equal(await page.$eval('#FamilyWords', (w) => w.getAttribute('aria-busy')), 'true');
      // Another speed while it runs runs at that speed.
      await page.select('#FamilySpeed', '0');
      assert.equal((await viewer(page)).run, Start.familyRunTicks[0]);
      await page.select('#FamilySpeed', '2');
      assert.equal((await viewer(page)).run, Start.familyRunTicks[2]);
      // The animation started: a few ticks, then stopped.
      await page.click('#BtnKaiten');
      await page.waitForFunction(() => Number(document.getElementById('FamilyStep').value) > 150, { timeout: 20000 });
      await page.click('#BtnTeishi');
      await page.waitForFunction(() => document.getElementById('BtnTeishi').disabled);
      await shownFrames(page);
      const { t } = await viewer(page);
      const shows = await dialogShows(page);
      assert.ok(t > 0.15, String(t));
      assert.deepEqual([shows.step, shows.t, shows.valueText],
        [String(Math.round(t * Start.familySteps)), tSaid(t.toFixed(3)), tSaid(t.toFixed(3))]);
      assert.ok(renderedFacts(['--morph', String(t)]).endsWith(`\n${shows.words}`), shows.words);
      // Where the run has taken it (t written in full, as vorn-render reads it).
      const at = await angles(page);
      await assertFrame(page, ['--morph', String(t)], at, `run at t = ${t}`);
      // Unticked, it stays there.
      await page.click('#FamilyRun');
      assert.deepEqual(await viewer(page), { t, run: 0 });
      assert.equal(await page.$eval('#FamilyWords', (w) => w.getAttribute('aria-busy')), 'false');
      // Ticked again and closed: the run ends with it, unticked.
      await page.click('#FamilyRun');
      await changed(page, () => page.click('#FamilyClose'));
      assert.deepEqual(await viewer(page), { t: -1, run: 0 });
      await assertFrame(page, [], at, 'family closed');
      await menu(page, 'family');
      assert.equal(await page.$eval('#FamilyRun', (c) => c.checked), false);
      assert.equal((await viewer(page)).run, 0);
      assert.deepEqual(problems, []);
      await page.close();
    });

    test('the dual over the solid, and in its facts', async () => {
      const { page, problems } = await openPage(browser, url);
      const at = await tickThenStop(page, 2);
      const dual = '#PictureMenu [data-action="dual"]';
      await changed(page, () => menu(page, 'dual'));
      assert.equal(await page.$eval(dual, (m) => m.getAttribute('aria-checked')), 'true');
      await assertFrame(page, ['--outline', 'regular,dual'], at, 'dual');
      assert.match(await pictureSays(page), new RegExp(menuText('dual')));
      await changed(page, () => menu(page, 'dual'));
      assert.equal(await page.$eval(dual, (m) => m.getAttribute('aria-checked')), 'false');
      await assertFrame(page, [], at, 'dual off');
      assert.doesNotMatch(await pictureSays(page), new RegExp(menuText('dual')));
      // Over the outlines marked too (a mark shows from the next frame on,
      // the dual at once); the facts tell it.
      await page.click('#ClbKatachi label:nth-of-type(2) input');
      await changed(page, () => menu(page, 'dual'));
      await assertFrame(page, ['--outline', 'regular,truncated,dual'], at, 'dual over the truncated outline');
      await menu(page, 'facts');
      assert.equal(await page.$eval('#FactsText', (p) => p.textContent.trimEnd()),
        renderedFacts(['--outline', 'regular,truncated,dual']));
      await page.keyboard.press('Escape');
      assert.deepEqual(problems, []);
      await page.close();
    });

    test('the family in English, and in Japanese again', async () => {
      const { page, problems } = await openPage(browser, url, { query: '?lang=en' });
      const en = (japanese) => English[japanese];
      const said = () => page.$eval('#Family', (d) => [d.textContent, ...[...d.querySelectorAll('[aria-valuetext]')]
        .map((e) => e.getAttribute('aria-valuetext'))].join(' '));
      await menu(page, 'family');
      await setValue(page, '#FamilyStep', '292');
      assert.doesNotMatch(await said(), Japanese);
      assert.equal(await page.$eval('#FamilyTitle', (t) => t.textContent), en(Words.familyTitle));
      assert.equal(await page.$eval('#FamilyExplained', (t) => t.textContent), en(Words.familyExplained));
      assert.deepEqual(await page.$$eval('#FamilySpeed option', (list) => list.map((o) => o.textContent)),
        [Words.familySlow, Words.familyNormal, Words.familyFast].map(en));
      let shows = await dialogShows(page);
      assert.equal(shows.t, tSaid('0.292893', true));
      assert.ok(renderedFacts(['--morph', '0.292893', '--lang', 'en']).endsWith(`\n${shows.words}`), shows.words);
      assert.match(shows.words, /truncated cube/);
      // Switched with the dialog open: its words made anew.
      await page.click('#LanguageChoice');
      shows = await dialogShows(page);
      assert.equal(await page.$eval('#FamilyRun + span', (s) => s.textContent), Words.familyRun);
      assert.ok(renderedFacts(['--morph', '0.292893']).endsWith(`\n${shows.words}`), shows.words);
      await page.click('#LanguageChoice');
      assert.doesNotMatch(await said(), Japanese);
      assert.deepEqual(problems, []);
      await page.close();
    });
  });
}
