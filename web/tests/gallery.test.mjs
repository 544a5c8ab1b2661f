// 展開図の一覧… in two real browsers: the cube's eleven nets as buttons over
// the panel, each drawn and named; choosing the third by a click, by the
// keyboard or by a tap chooses net 3 (the viewer's tasks, the pressed
// button, the words under them and the address's net=3), いつもの展開図 the
// designed one again; the dodecahedron's browsed by page, number and at
// random; closed by Esc, the choice kept; 40 Tabs never reach what it
// covers; in English too.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { Browsers, English, launchTouch, menu, openPage, press, startServer, tabbedUnder, withSite } from './support.mjs';

const netOf = (page) => page.evaluate(async () => (await import('./state.js')).state.Viewer.tasks().net);
const netsShown = (page) => page.$$eval('#NetGalleryNets button', (list) => list.map((b) => ({
  number: Number(b.dataset.net), name: b.getAttribute('aria-label'), pressed: b.getAttribute('aria-pressed'),
  drawn: b.querySelector('svg path')?.getAttribute('d')?.split('M').length - 1,
  text: b.textContent,
})));
const linkedNet = (page) => page.evaluate(() => new URL(location.href).searchParams.get('net'));
const opened = async (page) => {
  await menu(page, 'gallery');
  await page.waitForFunction(() => document.getElementById('NetGallery').open);
};

for (const b of Browsers) {
  describe(`the nets' gallery in ${b.name}`, () => {
    let browser, url;
    withSite((site) => ({ browser, url } = site), b);

    for (const english of [false, true]) {
      test(`the cube's eleven, net 3 chosen by a click and by the keyboard${english ? ', in English' : ''}`, async () => {
        const { page, problems } = await openPage(browser, url, { query: english ? '?lang=en' : '' });
        await page.click('#BtnTeishi');
        await opened(page);
        assert.equal(await page.$eval('#NetGallery', (d) => d.open && !d.matches(':modal')), true);
        const nets = await netsShown(page);
        assert.deepEqual(nets.map((n) => n.number), [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11]);
        for (const n of nets) {
          assert.equal(n.name, english ? `Net ${n.number}` : `展開図 ${n.number}`);
          assert.equal(n.text, String(n.number));
          assert.equal(n.drawn, 6, `net ${n.number}: the cube's six squares`);
          assert.equal(n.pressed, 'false');
        }
        assert.equal(await page.$eval('#NetGalleryBrowse', (e) => e.hidden), true);
        assert.equal(await page.$eval('#NetGalleryCount', (e) => e.textContent),
          english ? 'There are 11 nets.' : '展開図は 11 種類あります。');
        // The focus on the first net; the keyboard takes it to the third.
        assert.equal(await page.evaluate(() => document.activeElement.dataset.net), '1');
        assert.equal(await linkedNet(page), null);
        await page.keyboard.press('Tab');
        await page.keyboard.press('Tab');
        assert.equal(await page.evaluate(() => document.activeElement.dataset.net), '3');
        await page.keyboard.press('Enter');
        assert.equal(await netOf(page), 3);
        assert.equal(await linkedNet(page), '3');
        assert.deepEqual((await netsShown(page)).filter((n) => n.pressed === 'true').map((n) => n.number), [3]);
        assert.match(await page.$eval('#NetGalleryChosen', (e) => e.textContent), /: 3$/);
        // The designed net again, then the fifth by a click.
        await page.click('#NetGalleryDesigned');
        assert.equal(await netOf(page), 0);
        assert.equal(await linkedNet(page), null);
        await page.click('#NetGalleryNets button[data-net="5"]');
        assert.equal(await netOf(page), 5);
        assert.equal(await linkedNet(page), '5');
        // Esc closes it, the choice kept; opened again, the fifth pressed.
        await page.keyboard.press('Escape');
        assert.equal(await page.$eval('#NetGallery', (d) => d.open), false);
        assert.equal(await netOf(page), 5);
        await opened(page);
        assert.equal(await page.evaluate(() => document.activeElement.dataset.net), '5');
        const { under } = await tabbedUnder(page, 'NetGallery');
        assert.deepEqual(under, []);
        assert.deepEqual(problems, []);
        await page.close();
      });
    }

    test('the dodecahedron\'s nets by page, by number and at random; another solid while open', async () => {
      const { page, problems } = await openPage(browser, url);
      await page.click('#BtnTeishi');
      await page.click('#RdoMensuu label:nth-of-type(4)');
      await opened(page);
      const numbers = async () => (await netsShown(page)).map((n) => n.number);
      assert.deepEqual(await numbers(), Array.from({ length: 12 }, (_, k) => k + 1));
      assert.equal((await netsShown(page))[0].drawn, 12);
      assert.equal(await page.$eval('#NetGalleryPageOf', (e) => e.textContent), '1 / 3615 ページ');
      assert.equal(await page.$eval('#NetGalleryPrevious', (e) => e.disabled), true);
      await page.click('#NetGalleryNext');
      assert.deepEqual(await numbers(), Array.from({ length: 12 }, (_, k) => k + 13));
      await page.click('#NetGalleryNumber', { count: 3 });
      await page.keyboard.type('43380');
      await page.keyboard.press('Enter');
      assert.deepEqual(await numbers(), Array.from({ length: 12 }, (_, k) => k + 43369));
      assert.equal(await page.$eval('#NetGalleryNext', (e) => e.disabled), true);
      await page.click('#NetGalleryNets button[data-net="43380"]');
      assert.equal(await netOf(page), 43380);
      assert.equal(await linkedNet(page), '43380');
      await page.click('#NetGalleryRandom');
      const drawn = await numbers();
      assert.equal(new Set(drawn).size, 12);
      for (const n of drawn) assert.ok(n >= 1 && n <= 43380, `net ${n}`);
      // The tetrahedron selected: its two, none chosen for it.
      await page.click('#RdoMensuu label:nth-of-type(1)');
      assert.deepEqual(await numbers(), [1, 2]);
      assert.equal(await netOf(page), 0);
      assert.equal(await page.$eval('#NetGalleryBrowse', (e) => e.hidden), true);
      assert.deepEqual(problems, []);
      await page.close();
    });
  });

  describe(`the nets' gallery by touch in ${b.name}`, () => {
    let browser, server, url;
    before(async () => {
      ({ server, url } = await startServer());
      browser = await launchTouch(b);
    });
    after(async () => {
      await browser?.close();
      server?.close();
    });

    test('a tablet: a tap on a net chooses it, every target 24 pixels at least', async () => {
      const { page, problems } = await openPage(browser, url, { width: 1024, height: 768, ratio: 2, touch: true });
      await press(page, '#BtnTeishi', true);
      await press(page, '#MenuButton', true);
      await press(page, '#PictureMenu [data-action="gallery"]', true);
      await page.waitForFunction(() => document.getElementById('NetGallery').open);
      // The dialog focused, no field's keyboard over it.
      assert.equal(await page.evaluate(() => document.activeElement.id), 'NetGallery');
      const small = await page.$$eval('#NetGallery button', (list) => list.filter((e) => e.getClientRects().length > 0)
        .map((e) => e.getBoundingClientRect())
        .filter((r) => r.width < 24 || r.height < 24).map((r) => `${r.width}×${r.height}`));
      assert.deepEqual(small, []);
      await press(page, '#NetGalleryNets button[data-net="3"]', true);
      assert.equal(await netOf(page), 3);
      assert.equal(await linkedNet(page), '3');
      assert.deepEqual(problems, []);
      await page.close();
    });
  });
}

// The English words come from the desktop's translation.
assert.equal(English['展開図の一覧…'], 'Nets…');
