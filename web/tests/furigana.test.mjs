// The page's reading aids in two real browsers: ふりがな over the kanji of
// every Japanese caption, item and dialog text, read as the core's table
// says, while each control keeps its plain name; all the words larger, the
// panel's captions still within their places on a laptop, a tablet and a
// phone; both kept in the address; off again, the panel as designed; the
// picture never changed by either; axe-core clean with both, in Japanese
// and English.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import {
  axeFindings, Browsers, canvasPixels, firstDifference, launch, menu, openPage, shownFrames, startServer, Tables,
  withSite,
} from './support.mjs';

const Kanji = /\p{Script=Han}/u;
// Asserts that a text, what is left of one outside its ruby, holds no kanji.
const assertAllRead = (bare, what) => assert.deepEqual(bare.match(/\p{Script=Han}/gu) ?? [], [], what);

// The table's rows as a reader takes them: the word as written, and each
// kanji with its reading.
const Rows = new Map(Tables.Readings.map((row) => [row.replace(/\[[^\]]*\]/g, ''),
  [...row.matchAll(/(\p{Script=Han})\[([^\]]+)\]/gu)].map(([, kanji, reading]) => [kanji, reading])]));
// The plain reference: at each place the longest row written there, else
// the letter as it is; the kanji with their readings, in order.
function expectedReadings(text) {
  const read = [];
  for (let i = 0; i < text.length;) {
    let word = '';
    for (const w of Rows.keys()) if (w.length > word.length && text.startsWith(w, i)) word = w;
    if (word === '') {
      assert.doesNotMatch(text[i], Kanji, `no reading for ${text[i]} in ${text}`);
      ++i;
      continue;
    }
    read.push(...Rows.get(word));
    i += word.length;
  }
  return read;
}

// Each caption and item of the panel: its plain text, the kanji its ruby
// holds with their readings, and whether every kanji is in a ruby.
const panelReadings = (page) => page.evaluate(() =>
  [...document.querySelectorAll('#PnlMain [data-tr]')].map((e) => {
    const plain = [...e.childNodes].map(function text(n) {
      return n.nodeName === 'RT' ? '' : n.nodeType === Node.TEXT_NODE ? n.data : [...n.childNodes].map(text).join('');
    }).join('');
    const read = [...e.querySelectorAll('ruby')].flatMap((r) =>
      [...r.querySelectorAll('rt')].map((rt) => [rt.previousSibling.data, rt.textContent]));
    const bare = [...e.querySelectorAll(':scope *, :scope')].flatMap((n) => [...n.childNodes])
      .filter((n) => n.nodeType === Node.TEXT_NODE && !n.parentElement.closest('ruby'))
      .map((n) => n.data).join('');
    const hidden = [...e.querySelectorAll('rt')].every((rt) => rt.getAttribute('aria-hidden') === 'true');
    return { tr: e.dataset.tr, plain, read, bare, hidden };
  }));

// The panel as laid out: its markup and where each caption stands.
const panelLayout = (page) => page.evaluate(() => ({
  html: document.getElementById('PnlMain').innerHTML,
  places: [...document.querySelectorAll('#PnlMain [data-tr]')].map((e) => {
    const r = e.getBoundingClientRect();
    return `${e.dataset.tr} ${r.left} ${r.top} ${r.width} ${r.height}`;
  }),
}));

// The captions of the panel that do not fit their places, as fitCaptions
// sees them, and each caption's size as shown (its font size by the zoom of
// the panel).
const overflowing = (page) => page.evaluate(() =>
  [document.getElementById('LblSpeedMin'), document.getElementById('LblSpeedMax'), document.getElementById('LblAxis'),
    document.getElementById('LblObject'), ...document.querySelectorAll('.radio-group label, #ClbKatachi label')]
    .filter((e) => e.scrollWidth > e.clientWidth).map((e) => `${e.textContent} ${e.scrollWidth} > ${e.clientWidth}`));
const shownSizes = (page) => page.evaluate(() =>
  [...document.querySelectorAll('#PnlMain [data-tr], #PictureMenu button, #Language button')].map((e) => {
    const zoom = e.currentCSSZoom ?? 1;
    return parseFloat(getComputedStyle(e).fontSize) * zoom;
  }));

const search = (page) => new URL(page.url()).search;
const classes = (page) => page.evaluate(() => document.documentElement.className.split(' ').filter((c) => c).sort());

for (const b of Browsers) {
  describe(`reading aids in ${b.name}`, () => {
    let browser, url;
    withSite((site) => ({ browser, url } = site), b);

    test('ふりがな by a click: the table\'s readings over every kanji of the panel, names plain, off as designed', async () => {
      const { page, problems } = await openPage(browser, url, { width: 1366, height: 768 });
      await page.click('#BtnTeishi');
      await shownFrames(page);
      const designed = await panelLayout(page);
      const picture = await canvasPixels(page);
      const address = search(page);
      assert.equal(await page.$eval('#FuriganaChoice', (e) => e.getAttribute('aria-pressed')), 'false');

      await page.click('#FuriganaChoice');
      assert.equal(await page.$eval('#FuriganaChoice', (e) => e.getAttribute('aria-pressed')), 'true');
      assert.equal(search(page), `${address}&furigana`);
      const captions = await panelReadings(page);
      assert.ok(captions.length >= 20);
      for (const c of captions) {
        assert.equal(c.plain, c.tr, 'the text as written, the readings aside');
        assert.deepEqual(c.read, expectedReadings(c.tr), c.tr);
        assert.doesNotMatch(c.bare, Kanji, `a kanji without its reading in ${c.tr}`);
        assert.ok(c.hidden, `${c.tr}: a reading left to the screen reader`);
      }
      // 座標軸表示, 視点, 早 and 遅 among them, as the table reads them.
      const read = Object.fromEntries(captions.map((c) => [c.tr.trim(), c.read.map(([, r]) => r).join('')]));
      assert.equal(read['座標軸表示'], 'ざひょうじくひょうじ');
      assert.equal(read['準正多面体（中点連結）'], 'じゅんせいためんたいちゅうてんれんけつ');
      assert.equal(read['終了'], 'しゅうりょう');
      assert.equal(read['早'], 'はや');
      // The picture menu's items too, and the help opened meanwhile.
      const menuBare = await page.$$eval('#PictureMenu button', (list) => list.map((e) =>
        [...e.querySelectorAll('*')].concat(e).flatMap((n) => [...n.childNodes])
          .filter((n) => n.nodeType === Node.TEXT_NODE && !n.parentElement.closest('ruby')).map((n) => n.data).join('')));
      for (const text of menuBare) assertAllRead(text, `a menu item without readings: ${text}`);
      await menu(page, 'help');
      await page.waitForFunction(() => document.getElementById('Help').open);
      const helpBare = await page.$eval('#Help', (d) => [...d.querySelectorAll('*')].flatMap((n) => [...n.childNodes])
        .filter((n) => n.nodeType === Node.TEXT_NODE && !n.parentElement.closest('ruby')).map((n) => n.data).join(''));
      assertAllRead(helpBare, 'every kanji of the help read');
      await page.keyboard.press('Escape');
      // The task dialogs' labels and buttons, and the words they show.
      await menu(page, 'cut');
      await page.waitForFunction(() => document.getElementById('Cut').open);
      await page.type('#CutPoint1', 'A');
      await page.type('#CutPoint2', 'C');
      await page.type('#CutPoint3', 'F');
      await page.waitForFunction(() => document.getElementById('CutWords').querySelector('ruby') !== null);
      const cutBare = await page.$eval('#Cut', (d) => [...d.querySelectorAll('*')].flatMap((n) => [...n.childNodes])
        .filter((n) => n.nodeType === Node.TEXT_NODE && !n.parentElement.closest('ruby, [hidden]'))
        .map((n) => n.data).join(''));
      assertAllRead(cutBare, 'every kanji of the cut dialog read');
      await page.keyboard.press('Escape');
      // What the dialog covered of the panel is given back.
      await page.waitForFunction(() => !document.getElementById('Cut').open && !document.querySelector('#PnlMain [inert]'));

      // Who does not see the readings hears the plain texts.
      if (b.name === 'chromium') {
        const tree = await page.accessibility.snapshot({ interestingOnly: true });
        const names = [];
        (function walk(node) {
          if (['radio', 'checkbox', 'button', 'menuitem', 'menuitemcheckbox'].includes(node.role)) names.push(node.name);
          for (const child of node.children ?? []) walk(child);
        })(tree);
        for (const plain of ['４面体', '20面体', '正多面体', '準正多面体（中点連結）', '赤', '水', '平行投影', '透視投影',
          '回転', '終了', '座標軸表示'])
          assert.ok(names.includes(plain), `${plain} among ${names.join(' | ')}`);
        assert.ok(!names.some((n) => /めんたい|かいてん|しゅうりょう|ざひょう/.test(n)), names.join(' | '));
      }
      assert.equal(firstDifference(await canvasPixels(page), picture), '', 'the picture unchanged');

      // Off again: the panel exactly as it was made.
      await page.click('#FuriganaChoice');
      assert.deepEqual(await panelLayout(page), designed);
      assert.equal(await page.$$eval('ruby', (r) => r.length), 0);
      assert.equal(search(page), address);
      assert.equal(firstDifference(await canvasPixels(page), picture), '', 'the picture unchanged');
      assert.deepEqual(problems, []);
      await page.close();
    });

    test('both from the address, the last of a name given twice counting; English shows no ruby', async () => {
      // The address, then whether ふりがな and larger text are chosen.
      for (const [query, furigana, largeText] of [['?furigana&large-text', true, true],
        ['?furigana=off&large-text=maybe&furigana=1', true, false], ['?furigana&large-text&furigana=no', false, true],
        ['?large-text=0&furigana=yes&large-text', true, true], ['?furigana&large-text&lang=en', true, true]]) {
        const { page, problems } = await openPage(browser, url, { query });
        const english = query.endsWith('lang=en');
        const shown = [furigana && !english ? 'furigana' : '', largeText ? 'large-text' : ''].filter((c) => c);
        assert.deepEqual(await classes(page), shown, query);
        assert.equal(await page.$$eval('#PnlMain ruby', (r) => r.length > 0), furigana && !english, query);
        // The address writes each as the flag it is, the language last.
        const written = ['furigana', 'large-text'].filter((f, i) => [furigana, largeText][i]);
        assert.equal(search(page).slice(1).split('&').filter((p) => !/^(lat=|stopped)/.test(p)).join('&'),
          [...written, ...(english ? ['lang=en'] : [])].join('&'), query);
        assert.deepEqual(problems, []);
        await page.close();
      }
      // In English the choice stays kept, its button out of sight; back in
      // Japanese the readings come back.
      const { page, problems } = await openPage(browser, url, { query: '?furigana&lang=en' });
      assert.equal(await page.$eval('#FuriganaChoice', (e) => e.hidden), true);
      assert.match(search(page), /furigana&lang=en$/);
      await page.click('#LanguageChoice');
      assert.equal(await page.$$eval('#PnlMain ruby', (r) => r.length > 0), true);
      assert.equal(search(page), '?furigana');
      assert.deepEqual(problems, []);
      await page.close();
    });

    test('larger text: every word larger, nothing of the panel beyond its place, the picture the same', async () => {
      const screens = [['laptop', { width: 1366, height: 768, ratio: 1 }], ['laptop', { width: 1366, height: 768, ratio: 2 }],
        ['tablet', { width: 820, height: 1180, ratio: 2, touch: true }], ['phone', { width: 390, height: 844, ratio: 3, touch: true }]];
      // Firefox emulates no touch screen: its coarse pointer is Chromium's.
      for (const [name, screen] of b.name === 'firefox' ? screens.filter(([, s]) => !s.touch) : screens) {
        for (const query of ['', '?lang=en']) {
          const { page, problems } = await openPage(browser, url, { ...screen, query });
          await page.click('#BtnTeishi');
          await shownFrames(page);
          const picture = await canvasPixels(page);
          const designed = await shownSizes(page);
          const designedLayout = await panelLayout(page);
          await page.click('#LargeTextChoice');
          assert.match(search(page), /large-text/);
          const larger = await shownSizes(page);
          // A quarter larger; a caption set a little smaller to fit its
          // place (準正多面体（中点連結）, a translation's), larger still.
          const ratios = larger.map((size, i) => size / designed[i]);
          ratios.forEach((r, i) => assert.ok(r >= (query ? 1 : 1.15), `${name} ${query}: word ${i} ${designed[i]} → ${larger[i]}`));
          assert.ok(ratios.toSorted((x, y) => x - y)[ratios.length >> 1] >= 1.24, `${name} ${query}: ${ratios}`);
          assert.deepEqual(await overflowing(page), [], `${name} ${screen.ratio} ${query}`);
          if (!query) {
            await page.click('#FuriganaChoice');
            assert.deepEqual(await overflowing(page), [], `${name} ${screen.ratio} with ふりがな`);
            await page.click('#FuriganaChoice');
          }
          await shownFrames(page);
          assert.equal(firstDifference(await canvasPixels(page), picture), '', `${name}: the picture unchanged`);
          await page.click('#LargeTextChoice');
          assert.deepEqual(await panelLayout(page), designedLayout, `${name}: as designed once off`);
          assert.deepEqual(problems, []);
          await page.close();
        }
      }
    });

    for (const query of ['?furigana&large-text', '?furigana&large-text&lang=en']) {
      test(`axe-core finds nothing with both on${query.includes('en') ? ' in English' : ''}, the menu and the dialogs open too`, async () => {
        const { page, problems } = await openPage(browser, url, { query });
        await page.click('#BtnTeishi');
        assert.deepEqual(await axeFindings(page), []);
        await page.click('#MenuButton');
        assert.deepEqual(await axeFindings(page), [], 'menu open');
        await page.keyboard.press('Escape');
        for (const [action, dialog] of [['help', 'Help'], ['facts', 'Facts'], ['net', 'Net'], ['cut', 'Cut'],
          ['views', 'Views'], ['family', 'Family'], ['about', 'About']]) {
          await menu(page, action);
          await page.waitForFunction((id) => document.getElementById(id).open, {}, dialog);
          assert.deepEqual(await axeFindings(page), [], `${dialog} open`);
          await page.keyboard.press('Escape');
          await page.waitForFunction((id) => !document.getElementById(id).open, {}, dialog);
        }
        assert.deepEqual(problems, []);
        await page.close();
      });
    }
  });
}

// What the page looks like with the reading aids on, for whoever looks:
// screenshots in a folder of their own (VORN_SHOTS keeps them there).
const chromium = Browsers.find((b) => b.name === 'chromium');
describe('reading aids as they look, in chromium', () => {
  test('screenshots of a laptop, a tablet and a phone', async () => {
    const { server, url } = await startServer();
    const browser = await launch(chromium);
    const dir = process.env.VORN_SHOTS ?? mkdtempSync(join(tmpdir(), 'vorn-reading-'));
    try {
      for (const [name, screen, query] of [
        ['laptop-r1', { width: 1366, height: 768, ratio: 1 }, '?furigana&large-text'],
        ['laptop-r2', { width: 1366, height: 768, ratio: 2 }, '?furigana&large-text'],
        ['tablet', { width: 820, height: 1180, ratio: 2, touch: true }, '?furigana&large-text'],
        ['phone', { width: 390, height: 844, ratio: 3, touch: true }, '?furigana&large-text'],
        ['laptop-en', { width: 1366, height: 768, ratio: 1 }, '?large-text&lang=en'],
        ['phone-en', { width: 390, height: 844, ratio: 3, touch: true }, '?large-text&lang=en'],
      ]) {
        const { page, problems } = await openPage(browser, url, { ...screen, query });
        await page.click('#BtnTeishi');
        await page.screenshot({ path: join(dir, `${name}.png`), fullPage: screen.width < 711 });
        await menu(page, 'cut');
        await page.waitForFunction(() => document.getElementById('Cut').open);
        await page.screenshot({ path: join(dir, `${name}-cut.png`) });
        assert.deepEqual(problems, []);
        await page.close();
      }
    } finally {
      await browser.close();
      server.close();
      if (!process.env.VORN_SHOTS) rmSync(dir, { recursive: true, force: true });
    }
  });
});
