// Puts the page's modules together with esbuild (web/package.json): from
// page.js and the animation worker, every module they import, as imports
// say, into one minified file each, so that the page asks for one file
// rather than twenty before its first picture; a module it imports later
// (import()) starts when it is first asked for, as before. Files of their
// own stay so: state.js, which the page's modules share (and the tests look
// into), the viewer's glue shared with the worker (minified in its place),
// the tables and texts the build writes, and the encoders taken when first
// used. The modules put together are then no files of the site.
//   node bundle-page.mjs SOURCE_FOLDER SITE
import { build } from 'esbuild';
import { rmSync } from 'node:fs';
import { basename, join, resolve } from 'node:path';

const [source, site] = process.argv.slice(2);
const OwnFiles = ['state.js', 'vorn.js', 'texts.js', 'tables.js', 'qrcode.js', 'gifenc.esm.js'];
const Entries = ['page.js', 'animation-worker.js', 'state.js'];

const result = await build({
  entryPoints: Entries.map((name) => join(source, name)),
  outdir: site,
  bundle: true,
  format: 'esm',
  minify: true,
  external: OwnFiles.map((name) => `./${name}`),
  metafile: true,
  logLevel: 'warning',
});
// The viewer's glue, as emscripten wrote it, minified in its place.
await build({ entryPoints: [join(site, 'vorn.js')], outfile: join(site, 'vorn.js'), allowOverwrite: true, format: 'esm',
  minify: true, logLevel: 'warning' });
for (const input of Object.keys(result.metafile.inputs)) {
  const name = basename(input);
  if (resolve(input) === resolve(source, name) && !Entries.includes(name) && !OwnFiles.includes(name))
    rmSync(join(site, name), { force: true });
}
