// The page for everyone: reached in full from the keyboard (the outline
// marks and the picture are tab stops, Shift+F10 opens the picture menu,
// the help window is modal and Esc closes it), by touch (the menu button and
// a long press open the menu, every target at least 24 CSS pixels, the
// phone's buttons on the first screen), still for who asks for less motion,
// and without a fault axe-core finds against WCAG 2.2 AA, in both languages.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { angles, axeFindings, Browsers, openPage, withSite } from './support.mjs';

// The focused element by its id, or its group's and what tells it apart there.
const active = (page) => page.evaluate(() => {
  const e = document.activeElement;
  return e.id || `${e.closest('[id]')?.id} ${e.value ?? ''}${e.dataset.labelPage ?? ''}`;
});
const menuOpen = (page) => page.$eval('#PictureMenu', (m) => !m.hidden);

for (const b of Browsers) {
  describe(`for everyone in ${b.name}`, () => {
    let browser, url;
    withSite((site) => ({ browser, url } = site), b);

    test('Tab reaches every control, the outline marks and the picture; Shift+F10 opens the menu there', async () => {
      const { page, problems } = await openPage(browser, url);
      const stops = [];
      for (let i = 0; i < 60; ++i) {
        await page.keyboard.press('Tab');
        const id = await active(page);
        stops.push(id);
        // The page's last stop: past it the focus would leave the page.
        if (id === 'LanguageChoice') break;
      }
      const groups = stops.map((id) => id.split(' ')[0]);
      for (const id of ['KivoImage1', 'MenuButton', 'BtnTeishi', 'RdoMensuu', 'ClbKatachi', 'EdtObjectX', 'BarSpeed',
        'ChkAxis', 'LanguageChoice'])
        assert.ok(groups.includes(id), `${id} is no tab stop: ${stops.join(' | ')}`);
      assert.equal(groups.filter((id) => id === 'ClbKatachi').length, 3, 'each outline mark a stop');

      await page.focus('#KivoImage1');
      await page.keyboard.down('Shift');
      await page.keyboard.press('F10');
      await page.keyboard.up('Shift');
      assert.equal(await menuOpen(page), true);
      assert.equal(await page.evaluate(() => document.activeElement.closest('#PictureMenu') !== null), true);
      // Down to 操作説明 (help), the modal help window; Esc closes it and
      // the focus comes back.
      await page.keyboard.press('End');
      await page.keyboard.press('ArrowUp');
      await page.keyboard.press('Enter');
      await page.waitForFunction(() => document.getElementById('Help').open);
      assert.equal(await page.$eval('#Help', (d) => d.matches(':modal')), true);
      // Tab stays in it.
      for (let i = 0; i < 3; ++i) await page.keyboard.press('Tab');
      assert.equal(await page.evaluate(() => document.activeElement.closest('#Help') !== null), true);
      await page.keyboard.press('Escape');
      assert.equal(await page.$eval('#Help', (d) => d.open), false);
      assert.equal(await active(page), 'KivoImage1', 'the focus back where the menu was opened');
      assert.deepEqual(problems, []);
      await page.close();
    });

    test('the menu button opens the menu, which Esc closes', async () => {
      const { page, problems } = await openPage(browser, url);
      await page.click('#MenuButton');
      assert.equal(await menuOpen(page), true);
      assert.equal(await page.$eval('#MenuButton', (m) => m.getAttribute('aria-expanded')), 'true');
      await page.keyboard.press('Escape');
      assert.equal(await menuOpen(page), false);
      assert.deepEqual(problems, []);
      await page.close();
    });

    test('with less motion asked for, the solid stands still until 回転', async () => {
      // The browser's answer to the media query, as a system set so gives it.
      const { page } = await openPage(browser, url, {
        beforeStart: () => {
          const ask = window.matchMedia.bind(window);
          window.matchMedia = (query) => (query === '(prefers-reduced-motion: reduce)'
            ? { ...ask(query), matches: true, media: query } : ask(query));
        },
      });
      const first = await angles(page);
      await new Promise((resolve) => setTimeout(resolve, 600));
      assert.deepEqual(await angles(page), first);
      assert.equal(await page.$eval('#BtnKaiten', (b) => b.disabled), false);
      assert.equal(new URL(page.url()).search, '?stopped');
      await page.close();
    });

    for (const query of ['', '?lang=en']) {
      test(`axe-core finds nothing against WCAG 2.2 AA${query ? ' in English' : ''}, with the menu and each dialog open too`, async () => {
        const { page } = await openPage(browser, url, { query });
        await page.click('#BtnTeishi');
        assert.deepEqual(await axeFindings(page), []);
        await page.click('#MenuButton');
        assert.deepEqual(await axeFindings(page), [], 'menu open');
        await page.click('#PictureMenu [data-action="help"]');
        await page.waitForFunction(() => document.getElementById('Help').open);
        assert.deepEqual(await axeFindings(page), [], 'help open');
        await page.keyboard.press('Escape');
        // Every other dialog of the menu, each on its own (切断, 投影図 and
        // 切頂から双対へ beside the panel, the page around them at hand).
        const dialogs = [['qr', 'Qr'], ['net', 'Net'], ['facts', 'Facts'], ['about', 'About'], ['cut', 'Cut'],
          ['views', 'Views'], ['family', 'Family'], ['gallery', 'NetGallery'], ['move', 'Motion'], ['count', 'Count']];
        for (const [action, dialog] of dialogs) {
          await page.click('#MenuButton');
          await page.click(`#PictureMenu [data-action="${action}"]`);
          await page.waitForFunction((id) => document.getElementById(id).open, {}, dialog);
          assert.deepEqual(await axeFindings(page), [], `${dialog} open`);
          await page.keyboard.press('Escape');
          await page.waitForFunction((id) => !document.getElementById(id).open, {}, dialog);
        }
        // The net's choices made: all five solids, several sheets that are
        // not saved, an edge typed too long for them.
        await page.click('#MenuButton');
        await page.click('#PictureMenu [data-action="net"]');
        await page.click('#NetByMm');
        await page.click('#NetAllSolids');
        await page.focus('#NetEdgeMm');
        await page.keyboard.type('0');
        assert.notEqual(await page.$eval('#NetProblem', (p) => p.textContent), '');
        assert.deepEqual(await axeFindings(page), [], 'Net with its choices');
        await page.keyboard.press('Escape');
        await page.close();
      });
    }
  });
}

// Touch as Chromium emulates it: a coarse pointer and touch events.
const chromium = Browsers.find((b) => b.name === 'chromium');
describe('for everyone by touch in chromium', () => {
  let browser, url;
  withSite((site) => ({ browser, url } = site), chromium);

  for (const [name, width, height] of [['phone', 390, 844], ['tablet', 1024, 768]]) {
    test(`a ${name}: every target 24 pixels at least, 回転 停止 終了 on the first screen, axe-core clean`, async () => {
      const { page, problems } = await openPage(browser, url, { width, height, ratio: 2, touch: true });
      assert.equal(await page.evaluate(() => matchMedia('(pointer: coarse)').matches), true);
      const small = await page.evaluate(() => [...document.querySelectorAll('button, input, label, canvas, [tabindex]')]
        .filter((e) => e.getClientRects().length > 0 && !e.closest('[hidden], dialog:not([open])'))
        .map((e) => ({ e, r: e.getBoundingClientRect() }))
        .filter(({ r }) => r.width < 24 || r.height < 24)
        .map(({ e, r }) => `${e.id || e.closest('[id]')?.id} ${e.tagName} ${r.width}×${r.height}`));
      assert.deepEqual(small, []);
      const buttons = await page.$$eval('#BtnKaiten, #BtnTeishi, #ButtonClose', (list) =>
        list.map((e) => e.getBoundingClientRect().bottom));
      for (const bottom of buttons) assert.ok(bottom <= height, `a button ends at ${bottom} of ${height}`);
      assert.deepEqual(await axeFindings(page), []);
      assert.deepEqual(problems, []);
      await page.close();
    });
  }

  test('a long press on the picture opens the menu where the finger rests', async () => {
    const { page, problems } = await openPage(browser, url, { width: 390, height: 844, touch: true });
    const box = await page.$eval('#KivoImage1', (c) => {
      const r = c.getBoundingClientRect();
      return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
    });
    await page.touchscreen.touchStart(box.x, box.y);
    await new Promise((resolve) => setTimeout(resolve, 800));
    assert.equal(await menuOpen(page), true);
    await page.touchscreen.touchEnd();
    assert.equal(await menuOpen(page), true, 'lifting the finger keeps it open');
    assert.deepEqual(problems, []);
    await page.close();
  });
});
