// The picture menu's view items: 表示を元に戻す returns the zoom and the
// point looked at to the start, ヘルプ (F1) shows what each control, mouse
// action and key does, バージョン情報 the version and the licence; all in
// the language in force.
import { state, $ } from './state.js';
import { Version } from './texts.js';
import { tr, pageWord } from './words.js';
import { guard } from './errorbox.js';
import { show } from './picture.js';
import { describe, resetLookAt } from './form.js';

export function resetView() {
  const { Viewer } = state;
  resetLookAt();
  const zoomed = Viewer.zoomStep() !== 0;
  guard(() => Viewer.resetZoom());
  if (!zoomed && Viewer.hasPicture()) guard(() => Viewer.redraw());
  show();
  describe();
}

// The desktop's help rows; where the page does otherwise, a row says so in
// the page's own words ({ page: key }).
const HelpRows = [
  ['パネル', [
    ['４面体 … 20面体', '表示する正多面体を選びます。'],
    ['正多面体、準正多面体', '描く立体に印を付けます: 正多面体、その角を切り落とした立体（切頭）、その辺の中点を結んだ立体（中点連結）。印がひとつもないときは正多面体を描きます。'],
    ['赤 … 水', '線の色を選びます。'],
    ['□ × ＋', '表向きの面の模様を選びます: なし、斜めの格子、縦横の格子。'],
    ['座標軸表示', '座標軸を描きます。'],
    ['平行投影、透視投影', '投影のしかたを選びます。'],
    ['視点', '見る点の X, Y, Z を -1.00 から 1.00 まで選びます: 矢印、上下の矢印キー（0.01 ずつ）、PageUp と PageDown（0.10 ずつ）、マウスのホイール。'],
    ['早 … 遅', '回る速さを選びます。'],
    ['回転、停止、終了', '回り始める、止まる、プログラムを終えます。'],
  ]],
  ['マウスとキー', [
    ['絵の上で左ボタンでドラッグ', '立体を回します: 左右は軌道に沿って、上下は軌道の面を、6 ピクセルで 3°。'],
    ['絵の上でホイール', '絵の中心を軸に拡大・縮小します（始めの 1/4 から 8 倍まで）。'],
    ['Ctrl+0', '始めの大きさに戻します。'],
    ['→、←', '止まっているとき、絵かボタンにフォーカスがあれば、次と前のコマを描きます。'],
    ['絵の上で右クリック', '絵のメニューを開きます。'],
    ['Ctrl+S', { page: 'helpSave' }],
    ['Ctrl+C', '画像をクリップボードにコピーします。'],
    ['Ctrl+Shift+S', '軌道の次の一周をアニメーション GIF に保存します。'],
    ['表示を元に戻す', '大きさと見る点を始めの状態に戻します（絵のメニュー）。'],
    ['展開図を保存…', { page: 'helpNet' }],
    ['展開する', '立体を展開図に開いては閉じます（正多面体の輪郭だけ）。もう一度選ぶと元に戻ります。'],
    ['この立体について', '頂点・辺・面の数、二面角、半径、表面積、体積、双対を示します。'],
    ['F1', 'このヘルプを開きます。'],
    ['Tab、Space、Enter', 'Tab で次のコントロールへ。Space と Enter はフォーカスのあるボタンを押します。'],
  ]],
];
export function fillHelp() {
  const text = $('HelpText');
  text.replaceChildren();
  for (const [heading, rows] of HelpRows) {
    const h = document.createElement('h3');
    h.textContent = tr(heading);
    const table = document.createElement('table');
    for (const [what, does] of rows) {
      const tr_ = table.insertRow();
      const a = tr_.insertCell(), b = tr_.insertCell();
      a.textContent = tr(what);
      b.textContent = does.page ? pageWord(does.page) : tr(does);
    }
    text.append(h, table);
  }
}
export function showHelp() {
  fillHelp();
  const help = $('Help');
  if (!help.open) help.show();
  help.querySelector('button').focus();
}
$('HelpClose').addEventListener('click', () => $('Help').close());

export async function showAbout() {
  $('AboutText').textContent = tr('Vorn %1\n\n五つの正多面体が空間で回るようすを描きます。\n\nMIT ライセンスで配布しています。')
    .replace('%1', Version);
  const licence = $('AboutLicence');
  if (!licence.textContent) {
    try {
      const response = await fetch('LICENSE.txt');
      if (response.ok) licence.textContent = await response.text();
    } catch { /* the summary says MIT all the same */ }
  }
  $('About').showModal();
}
