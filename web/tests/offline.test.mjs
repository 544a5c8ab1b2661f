// The page kept for use without the network: after the first visit every
// file of the site is in one cache named by the build's version, the page
// starts again, draws, saves and shows its licence with the server gone, and
// a new build takes over whole (each file checked), deleting the old cache.
// Each test serves a copy of the site of its own, on a port of its own (an
// origin of its own, so that what one keeps the others do not see).
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { appendFileSync, cpSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import {
  Browsers, Site, canvasPixels, firstDifference, gifFrames, launch, openPage, renderedFrame, savedFiles,
  tickThenStop,
} from './support.mjs';
import { serve } from '../tools/serve.mjs';

const Worker = 'service-worker.js';

// The site's files the worker keeps: all but itself.
const SiteFiles = readdirSync(Site).filter((name) => name !== Worker).sort();

// A copy of the site served on 127.0.0.1, which can be stopped (the network
// gone, as far as the page can tell) and started again on the same port.
class Host {
  constructor() {
    this.dir = mkdtempSync(join(tmpdir(), 'vorn-offline-'));
    this.site = join(this.dir, 'site');
    cpSync(Site, this.site, { recursive: true });
  }
  async start() {
    this.server = await serve(this.site, this.port ?? 0);
    this.port = this.server.address().port;
    this.url = `http://127.0.0.1:${this.port}/`;
  }
  async stop() {
    const server = this.server;
    this.server = null;
    server.closeAllConnections();
    await new Promise((resolve) => server.close(resolve));
  }
  async remove() {
    if (this.server) await this.stop();
    rmSync(this.dir, { recursive: true, force: true });
  }
  // The worker of another build: the same files under another version.
  newVersion() {
    const path = join(this.site, Worker);
    const text = readFileSync(path, 'utf8');
    const version = text.match(/"version": "([^"]+)"/)[1];
    writeFileSync(path, text.replace(`"version": "${version}"`, `"version": "${version}-next"`));
    return version;
  }
}

// Waits until the page's service worker is active, and says what it keeps.
async function keptFiles(page) {
  return page.evaluate(async () => {
    const { active } = await navigator.serviceWorker.ready;
    if (active.state !== 'activated')
      await new Promise((resolve) => active.addEventListener('statechange', () => active.state === 'activated' && resolve()));
    const names = await caches.keys();
    const files = {};
    for (const name of names) files[name] = (await (await caches.open(name)).keys()).map((r) => new URL(r.url).pathname.slice(1));
    return files;
  });
}

// Asks the browser to look for a new worker now, and waits until it is
// installed and waiting ('installed') or has failed ('redundant').
async function installNewWorker(page) {
  return page.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    await registration.update().catch(() => {});
    const worker = registration.installing ?? registration.waiting;
    if (worker === null) return 'redundant';
    const settled = () => worker.state === 'installed' || worker.state === 'redundant';
    if (!settled()) await new Promise((resolve) => worker.addEventListener('statechange', () => settled() && resolve()));
    return worker.state;
  });
}

for (const b of Browsers) {
  describe(`offline in ${b.name}`, () => {
    let browser;
    const hosts = [];
    const host = async () => {
      const h = new Host();
      hosts.push(h);
      await h.start();
      return h;
    };
    before(async () => {
      browser = await launch(b);
    });
    after(async () => {
      await browser?.close();
      for (const h of hosts) await h.remove();
    });

    test('after the first visit the page starts, draws, saves and shows its licence without the network', async () => {
      const h = await host();
      const { page, problems } = await openPage(browser, h.url, { width: 500, height: 400 });
      const kept = await keptFiles(page);
      const names = Object.keys(kept);
      assert.equal(names.length, 1);
      assert.match(names[0], /^vorn-/);
      assert.deepEqual(kept[names[0]].sort(), SiteFiles);
      // Among them everything this visit loaded.
      const loaded = await page.evaluate(() => performance.getEntriesByType('resource').map((e) => new URL(e.name).pathname.slice(1)));
      assert.deepEqual(loaded.filter((name) => !SiteFiles.includes(name)), []);

      await h.stop();
      await assert.rejects(fetch(h.url));
      await page.reload();
      await page.waitForFunction(() => 'started' in document.documentElement.dataset &&
        document.getElementById('KivoImage1').shownFrames > 0, { timeout: 20000 });
      assert.equal(await page.evaluate(() => navigator.serviceWorker.controller?.state), 'activated');
      // The very frames, and the next circle as an animation (its worker
      // and the GIF encoder kept too).
      const at = await tickThenStop(page, 1);
      const shown = await canvasPixels(page);
      assert.equal(firstDifference(shown, renderedFrame([], at, shown)), '');
      await page.click('#KivoImage1', { button: 'right' });
      await page.click('#PictureMenu [data-action="export"]');
      const [gif] = await savedFiles(page, 1);
      assert.equal(gif.name, 'vorn.gif');
      assert.equal(gifFrames(gif.bytes).length, 120);
      // The licence, fetched when About opens.
      await page.click('#KivoImage1', { button: 'right' });
      await page.click('#PictureMenu [data-action="about"]');
      await page.waitForFunction(() => document.getElementById('About').open);
      assert.equal(await page.$eval('#AboutLicence', (p) => p.textContent), readFileSync(join(Site, 'LICENSE.txt'), 'utf8'));
      assert.deepEqual(problems, []);
      await page.close();
    });

    test("a new build's worker takes over whole, once no page of the old one is open, and deletes the old cache", async () => {
      const h = await host();
      const first = await openPage(browser, h.url);
      const [old] = Object.keys(await keptFiles(first.page));
      await first.page.reload();
      await first.page.waitForFunction(() => navigator.serviceWorker.controller !== null &&
        'started' in document.documentElement.dataset, { timeout: 20000 });

      // A new build whose files do not all match it (a file of another
      // build on the server): the new worker gives up, the old one and its
      // cache stay.
      h.newVersion();
      const css = join(h.site, 'vorn.css');
      const cssText = readFileSync(css);
      appendFileSync(css, '\n');
      assert.equal(await installNewWorker(first.page), 'redundant');
      assert.deepEqual(Object.keys(await keptFiles(first.page)), [old]);

      // Its own files: the new worker is installed in a cache of its own and
      // waits while the page of the old one is open.
      writeFileSync(css, cssText);
      assert.equal(await installNewWorker(first.page), 'installed');
      const both = await keptFiles(first.page);
      assert.equal(Object.keys(both).length, 2);
      const [next] = Object.keys(both).filter((name) => name !== old);
      assert.match(next, /-next$/);
      assert.deepEqual(both[next].sort(), SiteFiles);
      assert.equal(await first.page.evaluate(async () =>
        navigator.serviceWorker.controller.scriptURL && (await navigator.serviceWorker.getRegistration()).waiting !== null), true);
      assert.deepEqual(first.problems, []);
      await first.page.close();

      // The old page closed, the next visit is the new build's alone.
      const second = await openPage(browser, h.url);
      assert.deepEqual(Object.keys(await keptFiles(second.page)), [next]);
      assert.equal(await second.page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).waiting), null);
      assert.deepEqual(second.problems, []);
      await second.page.close();
    });
  });
}
