// Writes the page's web app manifest (site/manifest.webmanifest), so that a
// browser can install the page as an application of its own: named and
// described as the desktop's metainfo names the program, in the page's
// first language, Japanese (the page opens in it; a manifest has one
// language), on the window's face colour, with the program's icon.
//   node write-manifest.mjs METAINFO.xml SITE
import { existsSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

const [metainfo, site] = process.argv.slice(2);
const xml = readFileSync(metainfo, 'utf8');
const name = xml.match(/<name>([^<]+)<\/name>/)?.[1];
const summary = xml.match(/<summary xml:lang="ja">([^<]+)<\/summary>/)?.[1];
if (!name || !summary) throw new Error(`${metainfo}: no name or Japanese summary`);

// The icon as the desktop has it, and the sizes install prompts and home
// screens look for, drawn from it by the build.
const icons = [{ src: 'icon.svg', sizes: 'any', type: 'image/svg+xml', purpose: 'any' }];
for (const size of [192, 512]) {
  const src = `icon-${size}.png`;
  const png = readFileSync(join(site, src));
  // The width and height of the PNG's header chunk.
  if (png.toString('latin1', 12, 16) !== 'IHDR' || png.readUInt32BE(16) !== size || png.readUInt32BE(20) !== size)
    throw new Error(`${src} is not a ${size} × ${size} PNG`);
  icons.push({ src, sizes: `${size}x${size}`, type: 'image/png', purpose: 'any' });
}
if (!existsSync(join(site, 'icon.svg'))) throw new Error(`${site}: no icon.svg`);

const manifest = {
  lang: 'ja',
  dir: 'ltr',
  id: './',
  name,
  short_name: name,
  description: summary,
  start_url: './',
  scope: './',
  display: 'standalone',
  // The panel's face: what shows before the first picture, and the bar above.
  background_color: '#f0f0f0',
  theme_color: '#f0f0f0',
  icons,
};
writeFileSync(join(site, 'manifest.webmanifest'), JSON.stringify(manifest, null, 2) + '\n');
