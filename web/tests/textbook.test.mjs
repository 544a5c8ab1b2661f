// The textbook's items of the picture menu in two real browsers: 頂点の文字,
// 切断… and 投影図… draw vorn-render's very pixels (at ratio 1 and 2); the
// cut's points typed or clicked on the picture, its words and what follows a
// change of shift, box or solid; the dialogs beside the picture, never over
// it, in either language; the views' sheet saved and printed; the cut kept
// on the views when their dialog takes the cut's place, one piece alone
// too, and ended by its button; a saved animation goes on with what the
// picture shows.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import {
  angles, assertFrame, besidePicture, Browsers, canvasPixels, changed, English, firstDifference, gifFrames,
  Japanese, menu, openPage, Render, renderedGifFrames, savedFiles, setValue, shownFrames, shownSince, Tables,
  tickThenStop, withSite,
} from './support.mjs';

const { Words } = Tables;

const cutWords = (page) => page.$eval('#CutWords', (p) => p.textContent);
const points = (page) => page.$$eval('#Cut .fields input', (list) => list.map((e) => e.value));
const currentPoint = (page) => page.$$eval('#Cut .fields input', (list) =>
  list.findIndex((e) => e.classList.contains('current')));
const focused = (page) => page.evaluate(() => document.activeElement.id);

// vorn-render's views sheet as SVG with Options, in a folder of its own.
function renderedSheet(options) {
  const dir = mkdtempSync(join(tmpdir(), 'vorn-sheet-'));
  try {
    const file = join(dir, 'views.svg');
    execFileSync(Render, [...options, '--views', '-o', file]);
    return readFileSync(file, 'utf8');
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

// Where on the page (CSS pixels) the topmost lit pixel of the canvas is,
// which on a convex solid is a corner, and a place far from the solid.
async function pickPlaces(page) {
  await shownFrames(page);
  const shown = await canvasPixels(page);
  const box = await page.$eval('#KivoImage1', (c) => {
    const r = c.getBoundingClientRect();
    return { x: r.left, y: r.top, ratio: c.width / r.width };
  });
  const lit = (p) => shown.data[4 * p] + shown.data[4 * p + 1] + shown.data[4 * p + 2] > 0;
  let top = 0;
  while (!lit(top)) ++top;
  const at = (x, y) => ({ x: box.x + (x + 0.5) / box.ratio, y: box.y + (y + 0.5) / box.ratio });
  return { corner: at(top % shown.width, Math.floor(top / shown.width)), away: at(4, shown.height - 4) };
}


for (const b of Browsers) {
  describe(`the textbook in ${b.name}`, () => {
    let browser, url;
    withSite((site) => ({ browser, url } = site), b);

    for (const ratio of [1, 2]) {
      test(`letters, the cut and the views draw vorn-render's pixels at ratio ${ratio}`, async () => {
        const { page, problems } = await openPage(browser, url, { ratio });
        // 頂点の文字: ticked, and the letters at once and with every tick.
        await menu(page, 'letters');
        const letters = '#PictureMenu [data-action="letters"]';
        assert.equal(await page.$eval(letters, (m) => m.getAttribute('aria-checked')), 'true');
        const at = await tickThenStop(page, 2);
        await assertFrame(page, ['--letters'], at, 'letters');
        await changed(page, () => menu(page, 'letters'));
        assert.equal(await page.$eval(letters, (m) => m.getAttribute('aria-checked')), 'false');
        await assertFrame(page, [], at, 'letters off');

        // 切断…: beside the picture, the first field chosen; nothing cut yet.
        await menu(page, 'cut');
        assert.equal(await page.$eval('#Cut', (d) => d.open && !d.matches(':modal')), true);
        assert.equal(await besidePicture(page, 'Cut'), true);
        assert.equal(await focused(page), 'CutPoint1');
        assert.equal((await cutWords(page)).split('\n').length, 1);
        await assertFrame(page, [], at, 'no point yet');
        // Two points typed, the first field chosen again: a click on the
        // corner shown topmost picks that corner into it, the next becomes
        // current, the words follow, and the solid does not turn; a click
        // away from the solid picks nothing.
        await page.type('#CutPoint2', 'D');
        await page.type('#CutPoint3', 'E');
        await page.focus('#CutPoint1');
        const { corner, away } = await pickPlaces(page);
        const words = await cutWords(page);
        await page.mouse.click(corner.x, corner.y);
        assert.match((await points(page))[0], /^[A-H]$/);
        assert.equal(await currentPoint(page), 1);
        assert.notEqual(await cutWords(page), words);
        assert.deepEqual(await angles(page), at);
        await page.mouse.click(away.x, away.y);
        assert.deepEqual((await points(page)).slice(1), ['D', 'E']);
        assert.equal(await currentPoint(page), 1);
        // Typed: B, D, E of the cube, the part cut away dotted, then hidden.
        await setValue(page, '#CutPoint1', 'B');
        await assertFrame(page, ['--cut', 'B,D,E'], at, 'cut');
        await changed(page, () => page.click('#CutHideAway'));
        await assertFrame(page, ['--cut', 'B,D,E', '--cut-away', 'hidden'], at, 'cut, the part cut away hidden');
        // The pieces: both, pulled half an edge apart by the slider, then the
        // other alone; the run apart and back in the address.
        const hidden = ['--cut', 'B,D,E', '--cut-away', 'hidden'];
        assert.deepEqual(await page.$$eval('#CutPieces label', (list) => list.map((o) => o.textContent)),
          ['切断したまま', '両方', '片方（A側）', 'もう片方']);
        await changed(page, () => page.click('#CutPieces input[value="1"]'));
        await changed(page, () => setValue(page, '#CutApart', '5'));
        assert.equal(await page.$eval('#CutApart', (s) => s.getAttribute('aria-valuetext')), '0.5 辺');
        await assertFrame(page, [...hidden, '--piece', 'both', '--cut-apart', '0.5'], at, 'both pieces apart');
        await changed(page, () => page.click('#CutPieces input[value="3"]'));
        await assertFrame(page, [...hidden, '--piece', '2', '--cut-apart', '0.5'], at, 'the other piece alone');
        await changed(page, () => page.click('#CutApartRun'));
        await page.waitForFunction(() => location.search.includes('cut-piece=2&cut-apart=0.5&cut-apart-run=60'));
        await changed(page, () => page.click('#CutApartRun'));
        await changed(page, () => page.click('#CutPieces input[value="0"]'));
        await changed(page, () => setValue(page, '#CutApart', '0'));
        await assertFrame(page, hidden, at, 'as cut again');
        // Closed: whole again, the focus on the picture.
        await changed(page, () => page.click('#CutClose'));
        await page.waitForFunction(() => document.activeElement.id === 'KivoImage1');
        await assertFrame(page, [], at, 'cut closed');

        // 投影図…: turned by the slider (dragged to 29, a key to 30).
        await menu(page, 'views');
        assert.equal(await besidePicture(page, 'Views'), true);
        await setValue(page, '#ViewsTurn', '29');
        await changed(page, () => page.keyboard.press('ArrowRight'));
        assert.deepEqual(await page.$eval('#ViewsTurn', (s) => [s.value, s.getAttribute('aria-valuetext')]),
          ['30', '30°']);
        assert.equal(await page.$eval('#ViewsTurnValue', (s) => s.textContent), '30°');
        await assertFrame(page, ['--views', '--on-screen', '--turn', '30'], null, 'views');
        // They follow another solid at once.
        await changed(page, () => page.click('#RdoMensuu label:nth-of-type(1)'));
        await assertFrame(page, ['--solid', '4', '--views', '--on-screen', '--turn', '30'], null, 'tetrahedron views');
        // Esc closes it: the turning solid again.
        await page.focus('#ViewsTurn');
        await changed(page, () => page.keyboard.press('Escape'));
        assert.equal(await page.$eval('#Views', (d) => d.open), false);
        await page.waitForFunction(() => document.activeElement.id === 'KivoImage1');
        await assertFrame(page, ['--solid', '4'], at, 'views closed');
        assert.deepEqual(problems, []);
        await page.close();
      });
    }

    test("the cut's words, shift, wrong points, another solid, a drag, and its fields kept", async () => {
      const { page, problems } = await openPage(browser, url);
      const at = await tickThenStop(page, 1);
      await menu(page, 'cut');
      // A wrong point: one line that quotes it; the solid whole.
      for (const [k, point] of ['Z', 'D', 'E'].entries()) await page.type(`#CutPoint${k + 1}`, point);
      const wrong = await cutWords(page);
      assert.match(wrong, /^[^\n]*「Z」[^\n]*$/);
      await assertFrame(page, [], at, 'wrong point');
      // Blanks and small letters are the same point: the section's facts.
      await setValue(page, '#CutPoint1', ' b ');
      const facts = await cutWords(page);
      assert.match(facts, /正三角形/);
      assert.ok(facts.split('\n').length > 2, facts);
      assert.match(await page.$eval('#KivoImage1', (c) => c.getAttribute('aria-label')), new RegExp(Words.cutTitle));
      // The slider moves the plane a tenth of an edge a step; moved off the
      // solid it cuts nothing, in one line, and the solid is whole.
      const cut = await canvasPixels(page);
      await page.focus('#CutShift');
      for (const [key, value] of [['ArrowRight', '+0.1'], ['End', '+1.5'], ['Home', '-1.5']]) {
        await page.keyboard.press(key);
        await shownFrames(page);
        const text = Words.cutShiftValue.replace('%1', value);
        assert.equal(await page.$eval('#CutShiftValue', (s) => s.textContent), text);
        assert.equal(await page.$eval('#CutShift', (s) => s.getAttribute('aria-valuetext')), text);
        const said = await cutWords(page);
        assert.notEqual(said, facts, value);
        if (value === '+0.1') {
          assert.ok(said.split('\n').length > 2, said);
          assert.notEqual(firstDifference(await canvasPixels(page), cut), '');
        } else {
          assert.equal(said.split('\n').length, 1, said);
          await assertFrame(page, [], at, `moved ${value}`);
        }
      }
      await setValue(page, '#CutShift', '0');
      assert.equal(await page.$eval('#CutShiftValue', (s) => s.textContent), Words.cutShiftValue.replace('%1', '0'));
      assert.equal(await cutWords(page), facts);
      // Another solid: the same points said again for it, and its frame.
      await changed(page, () => page.click('#RdoMensuu label:nth-of-type(1)'));
      assert.match(await cutWords(page), /^[^\n]*「E」[^\n]*$/);
      await assertFrame(page, ['--solid', '4'], at, 'tetrahedron, E no corner of it');
      const halves = ['AB:0.5', 'AC:0.5', 'AD:0.5'];
      for (const [k, point] of halves.entries()) await setValue(page, `#CutPoint${k + 1}`, point);
      assert.match(await cutWords(page), /正三角形/);
      const tetrahedron = ['--solid', '4', '--cut', halves.join(',')];
      await assertFrame(page, tetrahedron, at, 'tetrahedron cut');
      // A drag on the picture turns the solid and picks nothing.
      const box = await (await page.$('#KivoImage1')).boundingBox();
      const cx = box.x + box.width / 2, cy = box.y + box.height / 2;
      const frames = await shownFrames(page);
      await page.mouse.move(cx, cy);
      await page.mouse.down();
      await page.mouse.move(cx + 10, cy);
      await page.mouse.move(cx + 13, cy);
      await page.mouse.up();
      await shownSince(page, frames, { lifted: true });
      const turned = await angles(page);
      assert.deepEqual(turned, { lat: (at.lat + 6) % 360, lon: at.lon });
      assert.deepEqual(await points(page), halves);
      await assertFrame(page, tetrahedron, turned, 'tetrahedron cut, turned');
      // Ctrl+C copies a point selected in its field, not the picture.
      await page.evaluate(() => { navigator.clipboard.write = async () => { window.copied = (window.copied ?? 0) + 1; }; });
      const copy = async () => {
        await page.keyboard.down('Control');
        await page.keyboard.press('c');
        await page.keyboard.up('Control');
        return page.evaluate(() => window.copied ?? 0);
      };
      await page.$eval('#CutPoint2', (f) => f.select());
      assert.equal(await copy(), 0);
      await page.$eval('#CutPoint2', (f) => f.setSelectionRange(0, 0));
      assert.equal(await copy(), 1);
      // Esc in a field closes it; opened again, the same points cut at once.
      await page.focus('#CutPoint2');
      await changed(page, () => page.keyboard.press('Escape'));
      assert.equal(await page.$eval('#Cut', (d) => d.open), false);
      assert.equal(await focused(page), 'KivoImage1');
      assert.doesNotMatch(await page.$eval('#KivoImage1', (c) => c.getAttribute('aria-label')), new RegExp(Words.cutTitle));
      await assertFrame(page, ['--solid', '4'], turned, 'tetrahedron whole');
      await changed(page, () => menu(page, 'cut'));
      assert.deepEqual(await points(page), halves);
      assert.equal(await currentPoint(page), 0);
      await assertFrame(page, tetrahedron, turned, 'tetrahedron cut again');
      assert.deepEqual(problems, []);
      await page.close();
    });

    test("the views' sheet saved and printed", async () => {
      const { page, problems } = await openPage(browser, url);
      // Whether the sheet had loaded when the page asked to print.
      await page.evaluate(() => {
        window.print = () => { window.printed = document.getElementById('ViewsSheet').complete; };
      });
      await menu(page, 'views');
      await setValue(page, '#ViewsTurn', '-45');
      await page.click('#ViewsSave');
      const [sheet] = await savedFiles(page, 1);
      assert.equal(sheet.name, 'vorn-views.svg');
      const svg = sheet.bytes.toString('utf8');
      assert.match(svg, /<svg[^>]* width="210.000mm" height="297.000mm"/);
      // Printed once its sheet has loaded, alone on the paper.
      await page.click('#ViewsPrint');
      await page.waitForFunction(() => window.printed !== undefined);
      assert.equal(await page.evaluate(() => window.printed), true);
      if (b.name === 'chromium') {
        await page.emulateMediaType('print');
        const printed = await page.evaluate(() => [...document.body.children]
          .filter((e) => getComputedStyle(e).display !== 'none').map((e) => e.id));
        assert.deepEqual(printed, ['ViewsSheet']);
        await page.emulateMediaType(null);
      }
      assert.deepEqual(problems, []);
      await page.close();
    });

    test('the cut stays on the views and their sheet, one piece alone too, and its button ends it', async () => {
      const { page, problems } = await openPage(browser, url);
      const at = await tickThenStop(page, 1);
      await menu(page, 'cut');
      for (const [k, point] of ['B', 'D', 'E'].entries()) await page.type(`#CutPoint${k + 1}`, point);
      // The views take the cut's place; the cut stays, its trace on them and on their sheet.
      await menu(page, 'views');
      assert.equal(await page.$eval('#Cut', (d) => d.open), false);
      await assertFrame(page, ['--cut', 'B,D,E', '--views', '--on-screen'], null, 'the views with the cut');
      await page.click('#ViewsSave');
      const [sheet] = await savedFiles(page, 1);
      assert.equal(sheet.bytes.toString('utf8'), renderedSheet(['--cut', 'B,D,E']));
      // Opened again, the cut's dialog goes on with the cut, the views
      // staying; the first piece alone is its views, on the sheet too.
      await menu(page, 'cut');
      assert.deepEqual(await points(page), ['B', 'D', 'E']);
      assert.equal(await page.$eval('#Views', (d) => d.open), false);
      await changed(page, () => page.click('#CutPieces input[value="2"]'));
      await assertFrame(page, ['--cut', 'B,D,E', '--piece', '1', '--views', '--on-screen'], null, 'the first piece alone');
      await menu(page, 'views');
      await page.click('#ViewsSave');
      const piece = (await savedFiles(page, 2))[1];
      assert.equal(piece.bytes.toString('utf8'), renderedSheet(['--cut', 'B,D,E', '--piece', '1']));
      // Closed by its button, the cut's dialog ends the cut; the views stay, whole.
      await menu(page, 'cut');
      await changed(page, () => page.click('#CutClose'));
      await assertFrame(page, ['--views', '--on-screen'], null, 'the cut ended');
      await menu(page, 'views');
      await changed(page, () => page.click('#ViewsClose'));
      await assertFrame(page, [], at, 'the views ended');
      assert.deepEqual(problems, []);
      await page.close();
    });

    test('both dialogs in English, and in Japanese again', async () => {
      const { page, problems } = await openPage(browser, url);
      const en = (japanese) => English[japanese];
      // What a dialog says, its labels, hints and values included.
      const said = (id) => page.$eval(`#${id}`, (d) => [d.textContent, ...[...d.querySelectorAll('[title], [aria-valuetext]')]
        .map((e) => `${e.title} ${e.getAttribute('aria-valuetext') ?? ''}`)].join(' '));
      await menu(page, 'cut');
      for (const [k, point] of ['B', 'D', 'E'].entries()) await page.type(`#CutPoint${k + 1}`, point);
      await page.click('#LanguageChoice');
      assert.doesNotMatch(await said('Cut'), Japanese);
      assert.equal(await page.$eval('#CutTitle', (t) => t.textContent), en(Words.cutTitle));
      assert.equal(await page.$eval('#CutPoint2Label', (l) => l.textContent), en(Words.cutPoint).replace('%1', '2'));
      assert.equal(await page.$eval('#CutPoint3', (f) => f.title), en(Words.cutPointHint));
      assert.match(await cutWords(page), /^section: equilateral triangle$/m);
      // The views take the cut's place.
      await menu(page, 'views');
      assert.equal(await page.$eval('#Cut', (d) => d.open), false);
      assert.doesNotMatch(await said('Views'), Japanese);
      assert.equal(await page.$eval('#ViewsExplained', (p) => p.textContent), en(Words.viewsExplained));
      await page.click('#LanguageChoice');
      assert.equal(await page.$eval('#ViewsTitle', (t) => t.textContent), Words.viewsTitle);
      await menu(page, 'cut');
      assert.match(await cutWords(page), /正三角形/);
      assert.equal(await page.$eval('#CutPoint1Label', (l) => l.textContent), Words.cutPoint.replace('%1', '1'));
      assert.deepEqual(problems, []);
      await page.close();
    });

    test('the cut\'s facts exact, a chosen corner\'s distance and a chosen face\'s angle, in either language', async () => {
      const { page, problems } = await openPage(browser, url);
      const text = (id) => page.$eval(`#${id}`, (e) => e.textContent.trimEnd());
      const measured = () => page.$eval('#CutMeasure', (m) => m.getClientRects().length > 0);
      await menu(page, 'cut');
      assert.equal(await measured(), false, 'nothing to measure before a cut');
      for (const [k, point] of ['B', 'D', 'E'].entries()) await page.type(`#CutPoint${k + 1}`, point);
      // The pieces, their ratio and the edges met in the facts.
      const facts = await cutWords(page);
      for (const line of ['立体1：三角錐（頂点 4、辺 6、面 4）', '立体1の体積：1/6 ≈ 0.166667', '体積の比：1:5'])
        assert.ok(facts.split('\n').includes(line), `${line} in ${facts}`);
      // By default the first piece's first corner and the first face.
      assert.equal(await measured(), true);
      assert.deepEqual(await page.$$eval('#CutCorner option', (list) => list.map((o) => o.textContent)),
        ['A', 'B', 'C', 'D', 'E', 'F', 'G', 'H']);
      assert.equal(await page.$$eval('#CutFace option', (list) => list.length), 6);
      assert.equal(await page.$eval('#CutCorner', (c) => c.value), 'A');
      assert.equal(await text('CutCornerWords'), 'Aから切断面までの距離: √3/3 ≈ 0.577350');
      assert.equal(await text('CutFaceWords'), '面ABCDとの角: cos = √3/3（54.74°）');
      // Chosen, and kept as the cut changes.
      await page.select('#CutCorner', 'G');
      await page.waitForFunction(() => document.getElementById('CutCornerWords').textContent.startsWith('G'));
      assert.equal(await text('CutCornerWords'), 'Gから切断面までの距離: 2√3/3 ≈ 1.154701');
      await page.select('#CutFace', '5');
      assert.equal(await text('CutFaceWords'), '面EFGHとの角: cos = √3/3（54.74°）');
      await setValue(page, '#CutPoint1', 'AB:1/3');
      await setValue(page, '#CutPoint2', 'BC:1:2');
      await setValue(page, '#CutPoint3', 'G');
      assert.equal(await text('CutCornerWords'), 'Gから切断面までの距離: 0 ≈ 0.000000');
      assert.equal(await text('CutFaceWords'), '面EFGHとの角: cos = 4√61/61（59.19°）');
      assert.ok((await cutWords(page)).includes('辺を分ける比：AB 1:2、'), await cutWords(page));
      // Another solid lists its own; G, none of the tetrahedron's corners, the default again.
      await changed(page, () => page.click('#RdoMensuu label:nth-of-type(1)'));
      assert.equal(await page.$$eval('#CutCorner option', (list) => list.length), 4);
      assert.equal(await page.$$eval('#CutFace option', (list) => list.length), 4);
      await setValue(page, '#CutPoint3', 'D');
      assert.equal(await page.$eval('#CutCorner', (c) => c.value), 'A');
      assert.equal(await text('CutCornerWords'), 'Aから切断面までの距離: √6/15 ≈ 0.163299');
      // In English through the language's choice.
      await page.click('#LanguageChoice');
      assert.equal(await text('CutCornerWords'), 'distance from A to the section: √6/15 ≈ 0.163299');
      assert.equal(await text('CutFaceWords'), 'angle with face ABC: cos = 1/5 (78.46°)');
      assert.equal(await page.$eval('label[for="CutCorner"]', (l) => l.textContent), English[Words.cutCorner]);
      assert.match(await cutWords(page), /^ratio of the volumes: /m);
      // Nothing cut: nothing measured, the words the one line of why.
      await setValue(page, '#CutPoint3', '');
      assert.equal(await measured(), false);
      assert.equal((await cutWords(page)).split('\n').length, 1);
      await page.click('#LanguageChoice');
      assert.deepEqual(problems, []);
      await page.close();
    });

    test('a saved animation goes on with the letters and the cut shown', async () => {
      const { page, problems } = await openPage(browser, url, { width: 500, height: 400 });
      await menu(page, 'letters');
      await menu(page, 'cut');
      for (const [k, point] of ['B', 'D', 'E'].entries()) await page.type(`#CutPoint${k + 1}`, point);
      await page.click('#CutHideAway');
      const at = await tickThenStop(page, 1);
      const shown = await canvasPixels(page);
      await menu(page, 'export');
      const [gif] = await savedFiles(page, 1);
      const frames = gifFrames(gif.bytes);
      assert.equal(frames.length, 120);
      const rendered = renderedGifFrames(['--letters', '--cut', 'B,D,E', '--cut-away', 'hidden', '--lat', String(at.lat),
        '--lon', String(at.lon)], frames.length + 1, shown);
      for (let i = 0; i < frames.length; ++i)
        assert.equal(firstDifference(frames[i], rendered[i + 1]), '', `frame ${i + 1}`);
      assert.deepEqual(problems, []);
      await page.close();
    });
  });
}

// A phone: the dialogs under the picture, every target a finger's, and a
// tap picks a point as a click does.
describe('the textbook on a phone in chromium', () => {
  let browser, url;
  withSite((site) => ({ browser, url } = site), Browsers.find((b) => b.name === 'chromium'));

  test('the dialogs beside the picture, every target 24 pixels at least; a tap picks a point', async () => {
    const { page, problems } = await openPage(browser, url, { width: 390, height: 844, ratio: 2, touch: true });
    await tickThenStop(page, 1);
    // The cut last, to tap a point for.
    for (const id of ['Views', 'Family', 'Cut']) {
      await page.tap('#MenuButton');
      await page.tap(`#PictureMenu [data-action="${id.toLowerCase()}"]`);
      assert.equal(await besidePicture(page, id), true, id);
      const small = await page.$eval(`#${id}`, (d) => [...d.querySelectorAll('button, input, label, select')]
        .filter((e) => e.getClientRects().length > 0 && !e.closest('[hidden]'))
        .map((e) => ({ e, r: e.getBoundingClientRect() }))
        .filter(({ r }) => r.width < 24 || r.height < 24)
        .map(({ e, r }) => `${e.id || e.tagName} ${r.width}×${r.height}`));
      assert.deepEqual(small, [], id);
    }
    const { corner } = await pickPlaces(page);
    await page.touchscreen.tap(corner.x, corner.y);
    await page.waitForFunction(() => document.getElementById('CutPoint1').value !== '');
    assert.match((await points(page))[0], /^[A-H]$/);
    assert.deepEqual(problems, []);
    await page.close();
  });
});
