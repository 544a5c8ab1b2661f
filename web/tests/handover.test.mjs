// Handing a view over, in two real browsers: QRコード… shows the page's
// address as a code that zbarimg reads back as that very address, as large
// as the screen allows, a whole number of device pixels a module and black
// on white, at ratio 1 and 2; it prints alone, and Esc gives the focus back.
// リンクをコピー puts the address on the clipboard, and says so when the
// browser refuses it. Both languages' words, and axe-core clean on a phone.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { PNG } from 'pngjs';
import { axeFindings, Browsers, English, menu, openPage, readQrCodes, Tables, withSite } from './support.mjs';

const { PictureMenu } = Tables;
const menuText = (id) => PictureMenu.find((item) => item.id === id).text;

// A view chosen on the panel: the icosahedron, standing still; resolves with
// the address that carries it.
async function chooseView(page) {
  await page.click('#RdoMensuu label:nth-of-type(5)');
  await page.click('#BtnTeishi');
  await page.waitForFunction(() => /icosahedron/.test(location.search) && /stopped/.test(location.search));
  return page.evaluate(() => location.href);
}

async function openCode(page) {
  await menu(page, 'qr');
  await page.waitForFunction(() => document.getElementById('Qr').open && document.getElementById('QrCode').complete &&
    document.getElementById('QrCode').getBoundingClientRect().width > 0);
}

// The code as the screen shows it, its device pixels out of a screenshot of
// the page, as a PNG.
async function codeShot(page) {
  const { left, top, width, ratio } = await page.$eval('#QrCode', (img) => {
    const r = img.getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, ratio: devicePixelRatio };
  });
  const shot = PNG.sync.read(Buffer.from(await page.screenshot({ type: 'png' })));
  const size = Math.round(width * ratio);
  const code = new PNG({ width: size, height: size });
  PNG.bitblt(shot, code, Math.round(left * ratio), Math.round(top * ratio), size, size, 0, 0);
  return PNG.sync.write(code);
}

// The module's size in device pixels of the code shown, with its width in
// modules; throws where a pixel is neither black nor white, or the quiet
// zone is not 4 modules.
function modulesOf(png) {
  const { width, data } = PNG.sync.read(png);
  for (let i = 0; i < data.length; i += 4) {
    const [r, g, b] = data.subarray(i, i + 3);
    if (!((r === 0 && g === 0 && b === 0) || (r === 255 && g === 255 && b === 255)))
      assert.fail(`pixel (${(i / 4) % width}, ${Math.floor(i / 4 / width)}) is ${r},${g},${b}`);
  }
  // The finder pattern's corner, top left: the first dark pixel of the
  // diagonal, 4 modules in.
  let edge = 0;
  while (data[4 * (edge * width + edge)] !== 0) ++edge;
  assert.equal(edge % 4, 0, `the quiet zone ${edge} pixels`);
  const pixels = edge / 4;
  assert.equal(width % pixels, 0, `${width} pixels wide in modules of ${pixels}`);
  return { pixels, modules: width / pixels };
}

for (const b of Browsers) {
  describe(`handing a view over in ${b.name}`, () => {
    let browser, url;
    // Firefox reads its clipboard for a page only when asked to by tests.
    withSite((site) => ({ browser, url } = site), b, { firefoxPrefs: { 'dom.events.testing.asyncClipboard': true } });

    for (const ratio of [1, 2]) {
      test(`QRコード… shows the address as a large, crisp code that reads back, at ratio ${ratio}`, async () => {
        const { page, problems } = await openPage(browser, url, { width: 1280, height: 800, ratio });
        await page.evaluate(() => { window.print = () => { window.printed = true; }; });
        const address = await chooseView(page);
        await openCode(page);
        assert.equal(await page.$eval('#Qr', (d) => d.matches(':modal')), true);
        assert.equal(await page.$eval('#QrCode', (img) => img.alt), address);
        assert.equal(await page.$eval('#QrAddress', (p) => p.textContent), address);
        assert.equal(await page.evaluate(() => document.activeElement.id), 'QrClose');

        const png = await codeShot(page);
        assert.deepEqual(readQrCodes(png), [address]);
        const { pixels, modules } = modulesOf(png);
        assert.equal((modules - 8 - 21) % 4, 0, `${modules} modules: a QR code's sizes with its quiet zone`);
        // As large as the screen allows: no module's pixel more would fit.
        const room = await page.$eval('#QrArea', (a) =>
          Math.min(a.clientWidth, a.clientHeight - document.getElementById('QrAddress').offsetHeight - 8));
        assert.ok(modules * pixels <= room * ratio && modules * (pixels + 1) > room * ratio,
          `${modules} modules of ${pixels} pixels in ${room} CSS pixels`);
        assert.ok(room >= 600, `${room} CSS pixels of room on 1280 × 800`);

        // 印刷: the code alone on the paper.
        await page.click('#QrPrint');
        assert.equal(await page.evaluate(() => window.printed), true);
        if (b.name === 'chromium') {
          await page.emulateMediaType('print');
          const printed = await page.evaluate(() => [...document.querySelectorAll('body *')]
            .filter((e) => e.getClientRects().length > 0 && getComputedStyle(e).visibility !== 'hidden')
            .map((e) => e.id || e.tagName));
          assert.deepEqual(printed, ['Qr', 'QrArea', 'QrCode']);
          await page.emulateMediaType(null);
        }
        // Esc closes it; the focus goes back to the menu's button.
        await page.keyboard.press('Escape');
        assert.equal(await page.$eval('#Qr', (d) => d.open), false);
        assert.equal(await page.evaluate(() => document.activeElement.id), 'MenuButton');
        assert.deepEqual(problems, []);
        await page.close();
      });
    }

    test('リンクをコピー puts the address on the clipboard; refused, the page says so', async () => {
      if (b.name === 'chromium') await browser.defaultBrowserContext().overridePermissions(url, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
      const { page, problems } = await openPage(browser, url);
      const address = await chooseView(page);
      await menu(page, 'link');
      await page.waitForFunction(async (a) => await navigator.clipboard.readText() === a, { timeout: 5000 }, address);
      assert.equal(await page.$eval('#ErrorBox', (d) => d.open), false);
      // A browser that refuses: the error box, in plain words.
      await page.evaluate(() => {
        navigator.clipboard.writeText = () => Promise.reject(new DOMException('Write permission denied.', 'NotAllowedError'));
      });
      await menu(page, 'link');
      await page.waitForFunction(() => document.getElementById('ErrorBox').open);
      assert.match(await page.$eval('#ErrorBoxText', (p) => p.textContent), /^リンクをクリップボードにコピーできませんでした。/);
      assert.deepEqual(problems, []);
      await page.close();
    });

    for (const english of [false, true]) {
      test(`the items and the dialog in ${english ? 'English' : 'Japanese'} on a phone, axe-core clean`, async () => {
        const { page, problems } = await openPage(browser, url, { width: 390, height: 844, ratio: 3,
          query: english ? '?lang=en' : '' });
        const say = (japanese) => (english ? English[japanese] : japanese);
        assert.deepEqual(await page.$$eval('#PictureMenu [data-action="link"], #PictureMenu [data-action="qr"]',
          (items) => items.map((i) => i.textContent)), [say('リンクをコピー'), say('QRコード…')]);
        assert.deepEqual([menuText('link'), menuText('qr')], ['リンクをコピー', 'QRコード…']);
        await openCode(page);
        assert.deepEqual(await page.$$eval('#QrTitle, #QrPrint, #QrClose', (list) => list.map((e) => e.textContent)),
          english ? ['QR Code', 'Print', 'Close'] : ['QRコード', '印刷', '閉じる']);
        // The whole code on the screen, beside nothing but the dialog.
        const box = await page.$eval('#QrCode', (img) => img.getBoundingClientRect().toJSON());
        assert.ok(box.left >= 0 && box.right <= 390 && box.top >= 0 && box.bottom <= 844 && box.width >= 300,
          JSON.stringify(box));
        // Turning, the address moves on with the pose; the code keeps the one
        // it was opened with, written under it.
        assert.deepEqual(readQrCodes(await codeShot(page)), [await page.$eval('#QrAddress', (p) => p.textContent)]);
        assert.deepEqual(await axeFindings(page), []);
        assert.deepEqual(problems, []);
        await page.close();
      });
    }
  });
}
