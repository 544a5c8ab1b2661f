// The page in a classroom of tablets, in two real browsers: the tasks found
// under a word (課題 beside ☰) on a laptop, tablets and a phone, in either
// language; with each task dialog and the facts open, Tab never reaches a
// control hidden under it (WCAG 2.4.11), Esc closes it wherever the focus
// is, and axe-core finds nothing; by touch the dialogs read at 16 pixels at
// least and 切断… leaves the on-screen keyboard shut; the facts beside the
// picture, never over the solid.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import {
  Browsers, English, Tables, axeFindings, besidePicture, launch, launchTouch, openPage, press, startServer, tabbedUnder,
} from './support.mjs';

const { Words, PictureMenu } = Tables;

// A screen of the class, a row each: a teacher's laptop with a mouse, a
// tablet upright and across, a phone.
const Screens = [
  { name: 'a laptop', width: 1024, height: 768, ratio: 1, touch: false },
  { name: 'a tablet', width: 820, height: 1180, ratio: 2, touch: true },
  { name: 'a tablet across', width: 1024, height: 768, ratio: 2, touch: true },
  { name: 'a phone', width: 390, height: 844, ratio: 3, touch: true },
];
// The dialogs beside the picture, by their menu item.
const Dialogs = [['cut', 'Cut'], ['views', 'Views'], ['family', 'Family'], ['facts', 'Facts'], ['gallery', 'NetGallery'],
  ['move', 'Motion'], ['count', 'Count']];

const isOpen = (page, id) => page.$eval(`#${id}`, (d) => d.open);
async function openTask(page, action, id, touch) {
  await press(page, '#TasksButton', touch);
  await press(page, `#PictureMenu [data-action="${action}"]`, touch);
  await page.waitForFunction((dialogId) => document.getElementById(dialogId).open, {}, id);
}
async function escapeCloses(page, id, where) {
  await page.keyboard.press('Escape');
  assert.equal(await isOpen(page, id), false, `Esc ${where}`);
}

for (const b of Browsers) {
  describe(`a classroom in ${b.name}`, () => {
    let server, url, mouseBrowser, touchBrowser;
    before(async () => {
      ({ server, url } = await startServer());
      mouseBrowser = await launch(b);
      touchBrowser = await launchTouch(b);
    });
    after(async () => {
      await mouseBrowser?.close();
      await touchBrowser?.close();
      server?.close();
    });
    const open = (screen, query = '') => openPage(screen.touch ? touchBrowser : mouseBrowser, url,
      { width: screen.width, height: screen.height, ratio: screen.ratio, touch: screen.touch, query });

    for (const screen of Screens) {
      for (const english of [false, true]) {
        test(`${screen.name}: 課題 in sight with its word${english ? ' in English' : ''} opens the tasks`, async () => {
          const { page, problems } = await open(screen, english ? '?lang=en' : '');
          assert.equal(await page.evaluate(() => matchMedia('(pointer: coarse)').matches), screen.touch);
          const word = english ? English[Words.tasks] : Words.tasks;
          assert.equal(word, english ? 'Tasks' : '課題');
          const seen = await page.$eval('#TasksButton', (button) => {
            const r = button.getBoundingClientRect();
            const picture = document.getElementById('KivoImage1').getBoundingClientRect();
            const apart = (id) => {
              const o = document.getElementById(id).getBoundingClientRect();
              return r.right <= o.left || r.left >= o.right || r.bottom <= o.top || r.top >= o.bottom;
            };
            return { text: button.textContent, name: button.getAttribute('aria-label') ?? button.textContent,
              inPicture: r.left >= picture.left && r.right <= picture.right && r.top >= picture.top &&
                r.bottom <= picture.bottom, apart: apart('MenuButton') && apart('Language'),
              size: [r.width, r.height], font: parseFloat(getComputedStyle(button).fontSize) };
          });
          assert.equal(seen.text, word);
          assert.equal(seen.name, word);
          assert.equal(seen.inPicture, true, 'on the picture');
          assert.equal(seen.apart, true, 'beside ☰ and the page\'s settings, over neither');
          assert.ok(seen.size[0] >= 24 && seen.size[1] >= 24, `a target of ${seen.size.join('×')}`);
          await press(page, '#TasksButton', screen.touch);
          assert.equal(await page.$eval('#PictureMenu', (m) => !m.hidden), true);
          assert.equal(await page.$eval('#TasksButton', (m) => m.getAttribute('aria-expanded')), 'true');
          assert.equal(await page.evaluate(() => document.activeElement.closest('#PictureMenu') !== null), true);
          const items = await page.$$eval('#PictureMenu [data-action]', (list) => list.map((i) => i.textContent));
          for (const id of ['letters', 'cut', 'views', 'family', 'dual', 'facts', 'net']) {
            const text = PictureMenu.find((item) => item.id === id).text;
            assert.ok(items.includes(english ? English[text] : text), `${id} among ${items.join(' | ')}`);
          }
          // Esc closes it, the focus back on 課題.
          await page.keyboard.press('Escape');
          assert.equal(await page.$eval('#PictureMenu', (m) => m.hidden), true);
          assert.equal(await page.evaluate(() => document.activeElement.id), 'TasksButton');
          assert.equal(await page.$eval('#TasksButton', (m) => m.getAttribute('aria-expanded')), 'false');
          assert.deepEqual(problems, []);
          await page.close();
        });
      }

      test(`${screen.name}: Tab never reaches what a dialog covers, Esc closes it from anywhere, axe-core clean`, async () => {
        const { page, problems } = await open(screen);
        await press(page, '#BtnTeishi', screen.touch);
        for (const [action, id] of Dialogs) {
          await openTask(page, action, id, screen.touch);
          const { under, outside } = await tabbedUnder(page, id, 40);
          assert.deepEqual(under, [], `${id}: focused under it`);
          assert.ok(outside > 0, `${id}: Tab reached the page around it`);
          assert.deepEqual(await axeFindings(page), [], `${id} open`);
          // Esc wherever the 40th Tab has left the focus, on the picture, and
          // on a control of the panel in sight.
          await escapeCloses(page, id, 'after the Tabs');
          await openTask(page, action, id, screen.touch);
          await page.focus('#KivoImage1');
          await escapeCloses(page, id, 'on the picture');
          await openTask(page, action, id, screen.touch);
          const reached = await page.evaluate(() => {
            const control = [...document.querySelectorAll('#PnlMain input, #PnlMain button')]
              .find((e) => !e.closest('[inert]') && !e.disabled && e.tabIndex >= 0);
            control?.focus();
            return document.activeElement === control ? control.id || control.closest('[id]').id : null;
          });
          if (reached !== null) await escapeCloses(page, id, `on ${reached}`);
          else await escapeCloses(page, id, 'with no panel control in sight');
          // What it covered is given back once its close is told.
          await page.waitForFunction(() => document.querySelectorAll('#PnlMain [inert]').length === 0);
        }
        assert.deepEqual(problems, []);
        await page.close();
      });

      test(`${screen.name}: ${screen.touch ? 'by touch the dialogs read at 16 px and 切断… focuses no field' : 'with a mouse 切断… focuses its first field'}; the facts beside the picture`, async () => {
        const { page, problems } = await open(screen);
        for (const [action, id] of Dialogs) {
          await openTask(page, action, id, screen.touch);
          if (screen.touch) {
            const small = await page.$eval(`#${id}`, (d) => [d, ...d.querySelectorAll('*')]
              .filter((e) => e.getClientRects().length > 0 &&
                [...e.childNodes].some((n) => n.nodeType === Node.TEXT_NODE && n.textContent.trim() !== ''))
              .map((e) => `${e.id || e.tagName} ${getComputedStyle(e).fontSize}`)
              .filter((said) => parseFloat(said.split(' ').pop()) < 16));
            assert.deepEqual(small, [], `${id}: text under 16 px`);
          }
          if (id === 'Cut') {
            const focused = await page.evaluate(() => ({ id: document.activeElement.id,
              field: document.activeElement.matches('input:not([type]), input[type="text"], textarea, [contenteditable]') }));
            if (screen.touch) {
              assert.equal(focused.field, false, `focused ${focused.id}`);
              assert.equal(await page.evaluate(() => document.activeElement.closest('#Cut') !== null), true);
              // A tap on the picture still fills the first field.
              assert.equal(await page.$eval('#CutPoint1', (f) => f.classList.contains('current')), true);
            } else {
              assert.equal(focused.id, 'CutPoint1');
            }
          }
          if (id === 'Facts') {
            assert.equal(await besidePicture(page, 'Facts'), true, 'the facts over the picture');
            const facts = await page.$eval('#Facts', (d) => ({ modal: d.matches(':modal'),
              title: document.getElementById(d.getAttribute('aria-labelledby')).textContent,
              text: document.getElementById(d.getAttribute('aria-describedby')).textContent,
              focusIn: d.contains(document.activeElement) }));
            assert.equal(facts.modal, false);
            assert.equal(facts.title, PictureMenu.find((item) => item.id === 'facts').text);
            assert.match(facts.text, /^正六面体（立方体）\n/);
            assert.equal(facts.focusIn, true, 'the focus in the facts, which say their text');
          }
          await escapeCloses(page, id, 'in it');
        }
        assert.deepEqual(problems, []);
        await page.close();
      });
    }
  });
}
