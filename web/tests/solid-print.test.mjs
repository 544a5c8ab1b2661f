// 3Dプリント用に保存… on the page in two real browsers: the shown solid as
// an STL file, byte for byte vorn-render's, in English too.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { Browsers, menu, openPage, Render, savedFiles, withSite } from './support.mjs';

// vorn-render's STL of a solid.
function renderedStl(options) {
  const dir = mkdtempSync(join(tmpdir(), 'vorn-web-'));
  try {
    execFileSync(Render, [...options, '-o', join(dir, 'solid.stl')]);
    return readFileSync(join(dir, 'solid.stl'));
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

for (const b of Browsers) {
  describe(`the solid to print in ${b.name}`, () => {
    let browser, url;
    withSite((site) => ({ browser, url } = site), b);

    test("the shown solid's STL is vorn-render's", async () => {
      for (const [query, solid, options] of [['', 'label:nth-of-type(4)', ['--solid', '12']],
                                             ['?lang=en', 'label:nth-of-type(1)', ['--solid', '4', '--lang', 'en']]]) {
        const { page, problems } = await openPage(browser, url, { query });
        await page.click(`#RdoMensuu ${solid}`);
        await menu(page, 'print3d');
        const [stl] = await savedFiles(page, 1);
        assert.equal(stl.name, 'vorn.stl');
        assert.ok(stl.bytes.equals(renderedStl(options)), query);
        assert.deepEqual(problems, []);
        await page.close();
      }
    });
  });
}
