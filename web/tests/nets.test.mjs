// 展開図を保存… with the classroom's choices in two real browsers: every
// choice makes vorn-render's very sheets at once (the defaults the one A4
// sheet as ever), the seams numbered in pairs, an edge too long says the
// longest that fits and prints nothing meanwhile, copies and all five solids
// make several sheets, which print a page each and are not saved as one
// SVG; numbers it cannot take fall back; the choices kept; in English too.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { Browsers, Japanese, menu, openPage, Render, savedFiles, withSite } from './support.mjs';


// vorn-render's net, one SVG sheet, as text.
function renderedNet(options) {
  const dir = mkdtempSync(join(tmpdir(), 'vorn-web-'));
  try {
    execFileSync(Render, ['--net', ...options, '-o', join(dir, 'net.svg')]);
    return readFileSync(join(dir, 'net.svg'), 'utf8');
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}
// The solid's name as its facts start, which a sheet's caption starts with.
const solidName = (solid) => execFileSync(Render, ['--facts', '--solid', solid], { encoding: 'utf8' }).split('\n')[0];
// A PDF's pages by their paper, as poppler names their sizes.
function pdfPages(bytes) {
  const dir = mkdtempSync(join(tmpdir(), 'vorn-web-'));
  try {
    writeFileSync(join(dir, 'print.pdf'), bytes);
    const info = execFileSync('pdfinfo', ['-f', '1', '-l', '1000', join(dir, 'print.pdf')], { encoding: 'utf8' });
    return [...info.matchAll(/^Page +\d+ size: .* pts(?: \((.+)\))?$/gm)].map((m) => m[1] ?? 'no paper');
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}
const A4 = 'A4', Letter = 'letter';

// The sheets' SVG the page shows, kept as the page makes them (the page's
// policy lets it fetch no blob).
const KeepBlobs = () => {
  window.__blobs = new Map();
  const createObjectURL = URL.createObjectURL;
  URL.createObjectURL = (blob) => {
    const url = createObjectURL(blob);
    window.__blobs.set(url, blob);
    return url;
  };
};
const shownSheets = (page) => page.$$eval('#NetSheets img', (list) =>
  Promise.all(list.map((img) => window.__blobs.get(img.src).text())));
// Whether Print and Save can be pressed, what the problem line and the
// explanation under the sheets say.
const netState = (page) => page.evaluate(() => ({
  print: !document.getElementById('NetPrint').disabled,
  save: !document.getElementById('NetSave').disabled,
  problem: document.getElementById('NetProblem').textContent,
  saveOne: document.getElementById('NetSaveOne').hidden ? '' : document.getElementById('NetSaveOne').textContent,
}));
// A number typed into its field (as each key gives it), or left.
async function typeNumber(page, id, text) {
  await page.focus(`#${id}`);
  await page.keyboard.press('End');
  for (let n = await page.$eval(`#${id}`, (f) => f.value.length); n > 0; --n) await page.keyboard.press('Backspace');
  await page.keyboard.type(text);
}
async function leaveNumber(page, id, value) {
  await page.$eval(`#${id}`, (field, v) => {
    field.value = v;
    field.dispatchEvent(new Event('input', { bubbles: true }));
    field.dispatchEvent(new Event('change', { bubbles: true }));
  }, value);
}
// The sheets shown are vorn-render's, each.
async function assertSheets(page, expected, what) {
  const shown = await shownSheets(page);
  assert.equal(shown.length, expected.length, what);
  shown.forEach((svg, k) => assert.ok(svg === expected[k], `${what}: sheet ${k + 1} is not vorn-render's`));
}

// Numbers the net's fields cannot take, and what they fall back to when left.
const Fallbacks = [
  { id: 'NetCopies', typed: '0', settled: '1' },
  { id: 'NetCopies', typed: '2.6', settled: '3' },
  { id: 'NetCopies', typed: '', settled: '3' },
  { id: 'NetEdgeMm', typed: '0.04', settled: '1' },
  { id: 'NetEdgeMm', typed: '12.34', settled: '12.3' },
  { id: 'NetCopies', typed: '1000', settled: '100' },
];

for (const b of Browsers) {
  describe(`the net's choices in ${b.name}`, () => {
    let browser, url;
    withSite((site) => ({ browser, url } = site), b);

    test("every choice makes vorn-render's sheets at once", async () => {
      const { page, problems } = await openPage(browser, url, { beforeStart: KeepBlobs });
      await menu(page, 'net');
      await page.waitForFunction(() => document.getElementById('Net').open);
      // The defaults: the one A4 sheet at the longest edge, saved as ever.
      const choices = await page.evaluate(() => ({
        paper: document.getElementById('NetPaper').value,
        largest: document.getElementById('NetLargest').checked,
        mm: document.getElementById('NetEdgeMm').disabled,
        marks: ['NetGlueNumbers', 'NetFaceMark', 'NetAllSolids'].map((id) => document.getElementById(id).checked),
        copies: document.getElementById('NetCopies').value,
      }));
      assert.deepEqual(choices, { paper: 'a4', largest: true, mm: true, marks: [false, true, false], copies: '1' });
      const plain = renderedNet([]);
      await assertSheets(page, [plain], 'the defaults');
      assert.deepEqual(await netState(page), { print: true, save: true, problem: '', saveOne: '' });
      await page.click('#NetSave');
      let [saved] = await savedFiles(page, 1);
      assert.equal(saved.name, 'vorn-net.svg');
      assert.ok(saved.bytes.equals(Buffer.from(plain)), 'the saved sheet is not vorn-render\'s');

      // Letter, the seams numbered, no face mark: each of the cube's seven
      // seams numbered on its tab and where it glues.
      await page.select('#NetPaper', 'letter');
      await page.click('#NetGlueNumbers');
      await page.click('#NetFaceMark');
      const classroom = ['--paper', 'letter', '--glue-numbers', '--no-face-mark'];
      const letter = renderedNet(classroom);
      await assertSheets(page, [letter], 'letter, seams numbered, no face mark');
      for (let seam = 1; seam <= 7; ++seam)
        assert.equal(letter.split(`>${seam}</text>`).length - 1, 2, `seam ${seam}`);
      assert.equal(letter.split('>8</text>').length - 1, 0);
      await page.click('#NetSave');
      [, saved] = await savedFiles(page, 2);
      assert.ok(saved.bytes.equals(Buffer.from(letter)), 'the saved letter sheet is not vorn-render\'s');

      // An edge in millimetres, typed: too long for A4, the core says the
      // longest that fits, the sheet made last stays, nothing to print.
      await page.select('#NetPaper', 'a4');
      await page.click('#NetByMm');
      assert.equal(await page.$eval('#NetEdgeMm', (f) => f.disabled), false);
      await assertSheets(page, [renderedNet(['--glue-numbers', '--no-face-mark', '--edge', '40'])], 'an edge of 40 mm');
      await typeNumber(page, 'NetEdgeMm', '500');
      const tooLong = await netState(page);
      assert.match(tooLong.problem, /59\.3 mm/);
      assert.deepEqual({ ...tooLong, problem: '' }, { print: false, save: false, problem: '', saveOne: '' });
      await assertSheets(page, [renderedNet(['--glue-numbers', '--no-face-mark', '--edge', '50'])], 'the last that fitted');
      assert.equal(await page.$eval('#NetProblem', (p) => p.getAttribute('role')), 'alert');
      await typeNumber(page, 'NetEdgeMm', '59.3');
      const longest = renderedNet(['--glue-numbers', '--no-face-mark', '--edge', '59.3']);
      await assertSheets(page, [longest], 'the longest edge typed');
      assert.deepEqual(await netState(page), { print: true, save: true, problem: '', saveOne: '' });

      // Three copies: three sheets to print, none saved as one SVG.
      await typeNumber(page, 'NetCopies', '3');
      await assertSheets(page, [longest, longest, longest], 'three copies');
      const several = await netState(page);
      assert.deepEqual({ ...several, saveOne: '' }, { print: true, save: false, problem: '', saveOne: '' });
      assert.notEqual(several.saveOne, '');
      assert.equal(await page.$eval('#NetSave', (s) => s.getAttribute('aria-describedby')), 'NetSaveOne');

      // All five, once each at its longest edge: their sheets in the
      // panel's order, each vorn-render's, captioned with its name.
      await typeNumber(page, 'NetCopies', '1');
      await page.click('#NetLargest');
      await page.click('#NetAllSolids');
      const solids = ['4', '6', '8', '12', '20'];
      await assertSheets(page, solids.map((solid) => renderedNet(['--solid', solid, '--glue-numbers', '--no-face-mark'])),
        'all five');
      (await shownSheets(page)).forEach((svg, k) =>
        assert.ok(svg.includes(`>${solidName(solids[k])}</text>`), `sheet ${k + 1}`));
      assert.deepEqual({ ...(await netState(page)), saveOne: '' }, { print: true, save: false, problem: '', saveOne: '' });

      // Kept for the next opening, and made anew then.
      await page.click('#NetClose');
      await menu(page, 'net');
      await page.waitForFunction(() => document.getElementById('Net').open);
      assert.equal((await shownSheets(page)).length, 5);
      assert.equal(await page.$eval('#NetAllSolids', (c) => c.checked), true);
      assert.deepEqual(problems, []);
      await page.close();
    });

    test('numbers the fields cannot take fall back when left', async () => {
      const { page, problems } = await openPage(browser, url, { beforeStart: KeepBlobs });
      await menu(page, 'net');
      await page.click('#NetByMm');
      for (const { id, typed, settled } of Fallbacks) {
        await leaveNumber(page, id, typed);
        assert.equal(await page.$eval(`#${id}`, (f) => f.value), settled, `${id} left at "${typed}"`);
        const copies = Number(await page.$eval('#NetCopies', (f) => f.value));
        assert.equal((await shownSheets(page)).length, copies, `${id} left at "${typed}"`);
      }
      assert.equal(await page.$eval('#ErrorBox', (d) => d.open), false);
      assert.deepEqual(problems, []);
      await page.close();
    });

    test('several sheets print a page each at their size', async () => {
      const { page, problems } = await openPage(browser, url, { beforeStart: KeepBlobs });
      // How many sheets had loaded when the page asked to print.
      await page.evaluate(() => {
        window.print = () => {
          window.printed = [...document.querySelectorAll('#NetSheets img')].filter((img) => img.complete).length;
        };
      });
      await menu(page, 'net');
      for (const [paper, copies, size] of [['letter', '3', Letter], ['a4', '2', A4]]) {
        await page.select('#NetPaper', paper);
        await typeNumber(page, 'NetCopies', copies);
        await page.evaluate(() => { delete window.printed; });
        await page.click('#NetPrint');
        await page.waitForFunction(() => window.printed !== undefined);
        assert.equal(await page.evaluate(() => window.printed), Number(copies));
        assert.deepEqual(pdfPages(await page.pdf({ preferCSSPageSize: true })), Array(Number(copies)).fill(size), paper);
      }
      // Closed with letter chosen, the page prints on A4 again (the views).
      await page.select('#NetPaper', 'letter');
      await page.click('#NetClose');
      // Once its close is told.
      await page.evaluate(() => new Promise((resolve) => setTimeout(resolve)));
      assert.deepEqual(pdfPages(await page.pdf({ preferCSSPageSize: true })), [A4]);
      assert.deepEqual(problems, []);
      await page.close();
    });

    // A link's cut and chosen net go onto the sheet: the section's trace on
    // net 7 of the cube's eleven, lettered, in either language.
    for (const lang of ['ja', 'en']) {
      test(`a link's cut and net print as vorn-render's (${lang})`, async () => {
        const query = `?solid=cube&net=7&cut=AB:1/3,BC:1:2,G${lang === 'en' ? '&lang=en' : ''}`;
        const { page, problems } = await openPage(browser, url, { query, beforeStart: KeepBlobs });
        await menu(page, 'net');
        await page.waitForFunction(() => document.getElementById('Net').open);
        const sheet = renderedNet(['--solid', 'cube', '--net-number', '7', '--cut', 'AB:1/3,BC:1:2,G', '--lang', lang]);
        await assertSheets(page, [sheet], `net 7 with the cut (${lang})`);
        assert.match(sheet, />P 1:2</);
        assert.deepEqual(problems, []);
        await page.close();
      });
    }

    test('the choices in English', async () => {
      const { page, problems } = await openPage(browser, url, { query: '?lang=en', beforeStart: KeepBlobs });
      await menu(page, 'net');
      await page.click('#NetByMm');
      await page.click('#NetAllSolids');
      await typeNumber(page, 'NetEdgeMm', '500');
      // Everything but the sheets, their captions (English too) aside.
      const said = await page.$eval('#Net', (d) => [d.textContent, ...[...d.querySelectorAll('[aria-label], option')]
        .map((e) => `${e.getAttribute('aria-label') ?? ''} ${e.textContent}`)].join(' '));
      assert.doesNotMatch(said, Japanese);
      assert.match((await netState(page)).problem, / mm\b/);
      await page.click('#NetLargest');
      assert.doesNotMatch((await netState(page)).saveOne, Japanese);
      assert.notEqual((await netState(page)).saveOne, '');
      for (const svg of await shownSheets(page)) assert.doesNotMatch(svg, Japanese);
      assert.deepEqual(problems, []);
      await page.close();
    });
  });
}

// A phone: every control of the choices a finger's target.
describe("the net's choices on a phone in chromium", () => {
  let browser, url;
  withSite((site) => ({ browser, url } = site), Browsers.find((b) => b.name === 'chromium'));

  test('every target 24 pixels at least', async () => {
    const { page, problems } = await openPage(browser, url, { width: 390, height: 844, ratio: 2, touch: true });
    await page.tap('#MenuButton');
    await page.tap('#PictureMenu [data-action="net"]');
    await page.tap('#NetByMm');
    const small = await page.$eval('#Net', (d) => [...d.querySelectorAll('button, input, label, select')]
      .filter((e) => e.getClientRects().length > 0)
      .map((e) => ({ e, r: e.getBoundingClientRect() }))
      .filter(({ r }) => r.width < 24 || r.height < 24)
      .map(({ e, r }) => `${e.id || e.tagName} ${r.width}×${r.height}`));
    assert.deepEqual(small, []);
    assert.deepEqual(problems, []);
    await page.close();
  });
});
