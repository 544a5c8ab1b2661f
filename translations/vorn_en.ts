<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>Vorn</name>
    <message>
        <source>４面体</source>
        <translation>4 faces</translation>
    </message>
    <message>
        <source>６面体</source>
        <translation>6 faces</translation>
    </message>
    <message>
        <source>８面体</source>
        <translation>8 faces</translation>
    </message>
    <message>
        <source>12面体</source>
        <translation>12 faces</translation>
    </message>
    <message>
        <source>20面体</source>
        <translation>20 faces</translation>
    </message>
    <message>
        <source>正多面体</source>
        <translation>Regular</translation>
    </message>
    <message>
        <source>準正多面体（切頭）</source>
        <translation>Truncated</translation>
    </message>
    <message>
        <source>準正多面体（中点連結）</source>
        <translation>Midpoints joined</translation>
    </message>
    <message>
        <source>赤</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>緑</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>黄</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>青</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>紫</source>
        <translation>Purple</translation>
    </message>
    <message>
        <source>水</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>座標軸表示</source>
        <translation>Show axes</translation>
    </message>
    <message>
        <source>平行投影</source>
        <translation>Parallel</translation>
    </message>
    <message>
        <source>透視投影</source>
        <translation>Perspective</translation>
    </message>
    <message>
        <source>  視点</source>
        <translation> Look</translation>
    </message>
    <message>
        <source>  早</source>
        <translation> Fast</translation>
    </message>
    <message>
        <source>遅   </source>
        <translation>Slow </translation>
    </message>
    <message>
        <source>回転</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>画像を保存…</source>
        <translation>Save Picture…</translation>
    </message>
    <message>
        <source>画像をコピー</source>
        <translation>Copy Picture</translation>
    </message>
    <message>
        <source>アニメーションを保存…</source>
        <translation>Save Animation…</translation>
    </message>
    <message>
        <source>リンクをコピー</source>
        <translation>Copy Link</translation>
    </message>
    <message>
        <source>QRコード…</source>
        <translation>QR Code…</translation>
    </message>
    <message>
        <source>画像を保存</source>
        <translation>Save Picture</translation>
    </message>
    <message>
        <source>アニメーションを保存</source>
        <translation>Save Animation</translation>
    </message>
    <message>
        <source>PNG 画像 (*.png);;GIF 画像 (*.gif)</source>
        <translation>PNG picture (*.png);;GIF picture (*.gif)</translation>
    </message>
    <message>
        <source>GIF アニメーション (*.gif)</source>
        <translation>GIF animation (*.gif)</translation>
    </message>
    <message>
        <source>%1 はすでにあります。置き換えますか?</source>
        <translation>%1 already exists. Replace it?</translation>
    </message>
    <message>
        <source>画像は .png か .gif の名前で保存します</source>
        <translation>A picture is saved under a name ending in .png or .gif</translation>
    </message>
    <message>
        <source>アニメーションは .gif の名前で保存します</source>
        <translation>An animation is saved under a name ending in .gif</translation>
    </message>
    <message>
        <source>アニメーションを保存しています…</source>
        <translation>Saving the animation…</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>□</source>
        <translation>□</translation>
    </message>
    <message>
        <source>×</source>
        <translation>×</translation>
    </message>
    <message>
        <source>＋</source>
        <translation>＋</translation>
    </message>
    <message>
        <source>ディスクに空きがありません</source>
        <translation>No space left on device</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます</source>
        <translation>File too large</translation>
    </message>
    <message>
        <source>ディスクの割り当てを使い切りました</source>
        <translation>Disk quota exceeded</translation>
    </message>
    <message>
        <source>書き込む権限がありません</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>読み取り専用のファイルシステムです</source>
        <translation>Read-only file system</translation>
    </message>
    <message>
        <source>そのフォルダはありません</source>
        <translation>No such file or directory</translation>
    </message>
    <message>
        <source>途中の名前がフォルダではありません</source>
        <translation>Not a directory</translation>
    </message>
    <message>
        <source>フォルダです</source>
        <translation>Is a directory</translation>
    </message>
    <message>
        <source>名前が長すぎます</source>
        <translation>File name too long</translation>
    </message>
    <message>
        <source>入出力エラーです</source>
        <translation>Input/output error</translation>
    </message>
    <message>
        <source>フォルダ</source>
        <translation>a directory</translation>
    </message>
    <message>
        <source>デバイス</source>
        <translation>a device</translation>
    </message>
    <message>
        <source>FIFO</source>
        <translation>a FIFO</translation>
    </message>
    <message>
        <source>ソケット</source>
        <translation>a socket</translation>
    </message>
    <message>
        <source>シンボリックリンク</source>
        <translation>a symbolic link</translation>
    </message>
    <message>
        <source>ファイルではないもの</source>
        <translation>something other than a file</translation>
    </message>
    <message>
        <source>「%1」に書き込めません: %2</source>
        <translation>cannot write &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>名前のないファイルには書き込めません</source>
        <translation>cannot write &apos;&apos;: no file name</translation>
    </message>
    <message>
        <source>「%1」に書き込めません: 通常のファイルではなく、%2です</source>
        <translation>cannot write &apos;%1&apos;: it is %2, not a regular file</translation>
    </message>
    <message>
        <source>「%1」に書き込めません: 書いている間に%2に変わりました</source>
        <translation>cannot write &apos;%1&apos;: it is now %2, not a regular file</translation>
    </message>
    <message>
        <source>「%1」に書き込めません: シンボリックリンクの先に届きません (%2)</source>
        <translation>cannot write &apos;%1&apos;: a symbolic link whose target cannot be reached (%2)</translation>
    </message>
    <message>
        <source>「%1」に書き込めません: 通常のファイルではなく、%2へのシンボリックリンクです</source>
        <translation>cannot write &apos;%1&apos;: a symbolic link to %2, not to a regular file</translation>
    </message>
    <message>
        <source>「%1」に書き込めません: もう閉じています</source>
        <translation>cannot write &apos;%1&apos;: the file is already closed</translation>
    </message>
    <message>
        <source>範囲チェックエラー</source>
        <translation>Range check error</translation>
    </message>
    <message>
        <source>整数オーバーフロー</source>
        <translation>Integer overflow</translation>
    </message>
    <message>
        <source>浮動小数点数の無効な演算</source>
        <translation>Invalid floating point operation</translation>
    </message>
    <message>
        <source>浮動小数点数のオーバーフロー</source>
        <translation>Floating point overflow</translation>
    </message>
    <message>
        <source>浮動小数点数のゼロ除算</source>
        <translation>Floating point division by zero</translation>
    </message>
    <message>
        <source>メモリが足りません</source>
        <translation>Out of memory</translation>
    </message>
    <message>
        <source>課題</source>
        <translation>Tasks</translation>
    </message>
    <message>
        <source>不明な例外</source>
        <translation>Unknown exception</translation>
    </message>
    <message>
        <source>表示する正多面体を選びます</source>
        <translation>The regular solid shown</translation>
    </message>
    <message>
        <source>描く立体を選びます: 正多面体、その角を切り落とした立体、その辺の中点を結んだ立体</source>
        <translation>The outlines drawn: the regular solid, the solid with its corners cut off, the solid of its edges&apos; midpoints</translation>
    </message>
    <message>
        <source>線の色を選びます</source>
        <translation>The colour of the lines</translation>
    </message>
    <message>
        <source>表向きの面の模様を選びます: なし、斜めの格子、縦横の格子</source>
        <translation>The hatch of the front faces: none, diagonal cross, cross</translation>
    </message>
    <message>
        <source>座標軸を描くかどうかを選びます</source>
        <translation>Whether the axes are drawn</translation>
    </message>
    <message>
        <source>投影のしかたを選びます: 平行投影か透視投影か</source>
        <translation>The projection: parallel or perspective</translation>
    </message>
    <message>
        <source>見る点の座標 X, Y, Z を選びます (-1.00 から 1.00)</source>
        <translation>The point looked at, X, Y and Z (-1.00 to 1.00)</translation>
    </message>
    <message>
        <source>回る速さを選びます: 左ほど速く、右ほど遅く</source>
        <translation>The speed: faster to the left, slower to the right</translation>
    </message>
    <message>
        <source>回転を始める、止める、プログラムを終える</source>
        <translation>Rotate, stop, or end the program</translation>
    </message>
    <message>
        <source>パネル</source>
        <translation>The panel</translation>
    </message>
    <message>
        <source>４面体 … 20面体</source>
        <translation>4 faces … 20 faces</translation>
    </message>
    <message>
        <source>表示する正多面体を選びます。</source>
        <translation>The regular solid shown.</translation>
    </message>
    <message>
        <source>正多面体、準正多面体</source>
        <translation>Regular, Truncated, Midpoints joined</translation>
    </message>
    <message>
        <source>描く立体に印を付けます: 正多面体、その角を切り落とした立体（切頭）、その辺の中点を結んだ立体（中点連結）。印がひとつもないときは正多面体を描きます。</source>
        <translation>Mark the outlines to draw: the regular solid, the solid with its corners cut off (truncated), the solid of its edges&apos; midpoints (midpoints joined). With no mark the regular solid is drawn.</translation>
    </message>
    <message>
        <source>赤 … 水</source>
        <translation>Red … Cyan</translation>
    </message>
    <message>
        <source>線の色を選びます。</source>
        <translation>The colour of the lines.</translation>
    </message>
    <message>
        <source>□ × ＋</source>
        <translation>□ × ＋</translation>
    </message>
    <message>
        <source>表向きの面の模様を選びます: なし、斜めの格子、縦横の格子。</source>
        <translation>The hatch of the front faces: none, diagonal cross, cross.</translation>
    </message>
    <message>
        <source>座標軸を描きます。</source>
        <translation>Draws the axes.</translation>
    </message>
    <message>
        <source>平行投影、透視投影</source>
        <translation>Parallel, Perspective</translation>
    </message>
    <message>
        <source>投影のしかたを選びます。</source>
        <translation>The projection.</translation>
    </message>
    <message>
        <source>視点</source>
        <translation>Look</translation>
    </message>
    <message>
        <source>見る点の X, Y, Z を -1.00 から 1.00 まで選びます: 矢印、上下の矢印キー（0.01 ずつ）、PageUp と PageDown（0.10 ずつ）、マウスのホイール。</source>
        <translation>The point looked at, X, Y and Z from -1.00 to 1.00: the arrows, the Up and Down keys (0.01 a step), PageUp and PageDown (0.10 a step), the mouse wheel.</translation>
    </message>
    <message>
        <source>早 … 遅</source>
        <translation>Fast … Slow</translation>
    </message>
    <message>
        <source>回る速さを選びます。</source>
        <translation>The speed of the turning.</translation>
    </message>
    <message>
        <source>回転、停止、終了</source>
        <translation>Rotate, Stop, Exit</translation>
    </message>
    <message>
        <source>回り始める、止まる、プログラムを終えます。</source>
        <translation>Start turning, stop, end the program.</translation>
    </message>
    <message>
        <source>マウスとキー</source>
        <translation>Mouse and keys</translation>
    </message>
    <message>
        <source>絵の上で左ボタンでドラッグ</source>
        <translation>Drag on the picture with the left button</translation>
    </message>
    <message>
        <source>立体を回します: 左右は軌道に沿って、上下は軌道の面を、6 ピクセルで 3°。</source>
        <translation>Turns the solid: left and right along the orbit, up and down the orbit&apos;s plane, 3° for every 6 pixels.</translation>
    </message>
    <message>
        <source>絵の上でホイール</source>
        <translation>Mouse wheel on the picture</translation>
    </message>
    <message>
        <source>絵の中心を軸に拡大・縮小します（始めの 1/4 から 8 倍まで）。</source>
        <translation>Zooms about the picture&apos;s centre (from a quarter to eight times the start).</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>始めの大きさに戻します。</source>
        <translation>Back to the start zoom.</translation>
    </message>
    <message>
        <source>→、←</source>
        <translation>Right, Left</translation>
    </message>
    <message>
        <source>止まっているとき、絵かボタンにフォーカスがあれば、次と前のコマを描きます。</source>
        <translation>While stopped, with the focus on the picture or a button: the next and the previous tick.</translation>
    </message>
    <message>
        <source>F11、Esc</source>
        <translation>F11, Esc</translation>
    </message>
    <message>
        <source>全画面表示を切り替えます。Esc は全画面表示を終えます。</source>
        <translation>Full screen on and off; Esc leaves full screen.</translation>
    </message>
    <message>
        <source>絵の上で右クリック</source>
        <translation>Right click on the picture</translation>
    </message>
    <message>
        <source>絵のメニューを開きます。</source>
        <translation>Opens the picture menu.</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>画像を保存します（PNG か GIF）。</source>
        <translation>Saves the picture (PNG or GIF).</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>画像をクリップボードにコピーします。</source>
        <translation>Copies the picture to the clipboard.</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>軌道の次の一周をアニメーション GIF に保存します。</source>
        <translation>Saves the next circle of the orbit as an animated GIF.</translation>
    </message>
    <message>
        <source>いま見えている立体と設定のリンク（ページのアドレス）をクリップボードにコピーします。開くと同じ表示になります。</source>
        <translation>Copies the link of what is shown now, the solid and every setting (the page&apos;s address), to the clipboard. Opening it shows the same.</translation>
    </message>
    <message>
        <source>いま見えている立体と設定を、それを開く vorn のコマンドライン（ページのアドレスが分かっていればそのリンク）としてクリップボードにコピーします。</source>
        <translation>Copies what is shown now, the solid and every setting, to the clipboard as the vorn command line that opens it (or as the page&apos;s link, where the page&apos;s address is known).</translation>
    </message>
    <message>
        <source>そのリンクを画面いっぱいの QR コードで示します。プロジェクターに映してスマートフォンで読み取るか、印刷して配ります。</source>
        <translation>Shows that link as a QR code as large as the screen: put it on the projector for phones to read, or print it to hand out.</translation>
    </message>
    <message>
        <source>表示を元に戻す</source>
        <translation>Reset View</translation>
    </message>
    <message>
        <source>投影図には頂点の文字を付けません。</source>
        <translation>The views carry no corner letters.</translation>
    </message>
    <message>
        <source>頂点の文字は t = 0 の立体の頂点にだけ付きます。</source>
        <translation>Corner letters go on the solid&apos;s corners at t = 0 only.</translation>
    </message>
    <message>
        <source>大きく表示</source>
        <translation>Fill the Picture</translation>
    </message>
    <message>
        <source>立体が絵いっぱいになるように大きく表示します（プロジェクター向け、Ctrl+Shift+F）。絵の大きさに合わせて変わり、ホイールで普通の拡大に戻ります。</source>
        <translation>Shows the solid large, filling the picture (for a projector, Ctrl+Shift+F). It follows the picture&apos;s size; the wheel goes back to the ordinary zoom.</translation>
    </message>
    <message>
        <source>大きさと見る点を始めの状態に戻します（絵のメニュー）。</source>
        <translation>Returns the zoom and the point looked at to the start (picture menu).</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>このヘルプを開きます。</source>
        <translation>Opens this help.</translation>
    </message>
    <message>
        <source>Tab、Space、Enter</source>
        <translation>Tab, Space, Enter</translation>
    </message>
    <message>
        <source>Tab で次のコントロールへ。Space と Enter はフォーカスのあるボタンを押します。</source>
        <translation>Tab moves to the next control; Space and Enter press the focused button.</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>バージョン情報</source>
        <translation>About Vorn</translation>
    </message>
    <message>
        <source>Vorn のヘルプ</source>
        <translation>Vorn Help</translation>
    </message>
    <message>
        <source>Vorn について</source>
        <translation>About Vorn</translation>
    </message>
    <message>
        <source>Vorn %1

五つの正多面体が空間で回るようすを描きます。

MIT ライセンスで配布しています。</source>
        <translation>Vorn %1

Shows the five regular solids turning in space.

Distributed under the MIT License.</translation>
    </message>
    <message>
        <source>展開図を保存…</source>
        <translation>Save Net…</translation>
    </message>
    <message>
        <source>3Dプリント用に保存…</source>
        <translation>Save for 3-D Printing…</translation>
    </message>
    <message>
        <source>3Dプリント用に保存</source>
        <translation>Save for 3-D Printing</translation>
    </message>
    <message>
        <source>一辺の長さ（mm）</source>
        <translation>Edge (mm)</translation>
    </message>
    <message>
        <source>表示している立体を 3D プリンター用のファイル（3MF か STL）に保存します。一辺の長さを mm で決めます。立体は面を下にして台の上に置かれます。切断しているときは、表示している部分（残した部分、どちらか一方、または両方を並べて）を切り口を下にして保存します。</source>
        <translation>Saves the solid shown as a file for a 3-D printer (3MF or STL), its edge in millimetres, lying on a face on the build plate. Cut, it saves the pieces shown (the part kept, either piece, or both side by side), each lying on its section.</translation>
    </message>
    <message>
        <source>表示している立体を 3D プリンター用の STL ファイルに保存します。立体は面を下にして台の上に置かれます。切断しているときは、表示している部分（残した部分、どちらか一方、または両方を並べて）を切り口を下にして保存します。</source>
        <translation>Saves the solid shown as an STL file for a 3-D printer, lying on a face on the build plate. Cut, it saves the pieces shown (the part kept, either piece, or both side by side), each lying on its section.</translation>
    </message>
    <message>
        <source>展開する</source>
        <translation>Unfold</translation>
    </message>
    <message>
        <source>この立体について</source>
        <translation>About This Solid</translation>
    </message>
    <message>
        <source>展開図を保存</source>
        <translation>Save Net</translation>
    </message>
    <message>
        <source>PDF (*.pdf);;SVG (*.svg);;PNG 画像 (*.png)</source>
        <translation>PDF (*.pdf);;SVG (*.svg);;PNG picture (*.png)</translation>
    </message>
    <message>
        <source>立体を展開図に開いては閉じます（正多面体の輪郭だけ）。もう一度選ぶと元に戻ります。</source>
        <translation>Opens the solid into its net and folds it back, again and again (the regular outline only); chosen again, it stops.</translation>
    </message>
    <message>
        <source>頂点・辺・面の数、二面角、半径、表面積、体積、双対を示します。</source>
        <translation>Shows the numbers of corners, edges and faces, the dihedral angle, the radii, surface area, volume and the dual.</translation>
    </message>
    <message>
        <source>「%1」に書き込めません: ほかの利用者のシンボリックリンクなので、たどりません</source>
        <translation>cannot write &apos;%1&apos;: a symbolic link of another user in a folder that is not theirs; it is not followed</translation>
    </message>
    <message>
        <source>「%1」に書き込めません: 書き込み禁止のファイルです</source>
        <translation>cannot write &apos;%1&apos;: it is write-protected</translation>
    </message>
    <message>
        <source>画像を PNG で保存します。</source>
        <translation>Saves the picture as PNG.</translation>
    </message>
    <message>
        <source>表示している立体の展開図を、のりしろを付けて A4 の用紙に示します。印刷するか（ブラウザーで PDF にもできます）、SVG で保存します。</source>
        <translation>Puts the shown solid&apos;s net with glue tabs on an A4 sheet, to print (the browser can also make a PDF of it) or to save as SVG.</translation>
    </message>
    <message>
        <source>頂点の文字</source>
        <translation>Corner Letters</translation>
    </message>
    <message>
        <source>切断…</source>
        <translation>Cut…</translation>
    </message>
    <message>
        <source>投影図…</source>
        <translation>Front and Top Views…</translation>
    </message>
    <message>
        <source>頂点に A、B、C … の文字を付けます（立方体は ABCD-EFGH）。保存する展開図にも付きます。</source>
        <translation>Letters the corners A, B, C … (the cube ABCD-EFGH). A net saved meanwhile is lettered too.</translation>
    </message>
    <message>
        <source>三つの点を通る平面で立体を切ります。点は頂点（A）か辺の上の点（AB:0.5）で、絵の上をクリックするか入力します。スライダーで平面を平行に動かします。切り口の形、辺、周と面積を示します。</source>
        <translation>Cuts the solid by the plane through three points. A point is a corner (A) or a point on an edge (AB:0.5), clicked on the picture or typed. The slider moves the plane parallel to itself. Shows the section&apos;s shape, sides, perimeter and area.</translation>
    </message>
    <message>
        <source>立体を面で床に置き、立面図（前から）を平面図（上から）の上に並べて描きます。スライダーで立体を回し、PDF、SVG か PNG に保存します。</source>
        <translation>Stands the solid on a face and draws the front view above the top view. The slider turns the solid; the views can be saved as PDF, SVG or PNG.</translation>
    </message>
    <message>
        <source>立体を面で床に置き、立面図（前から）を平面図（上から）の上に並べて描きます。スライダーで立体を回し、用紙に示して印刷するか、SVG で保存します。</source>
        <translation>Stands the solid on a face and draws the front view above the top view. The slider turns the solid; the views can be put on a sheet to print or saved as SVG.</translation>
    </message>
    <message>
        <source>切断</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>点 %1</source>
        <translation>Point %1</translation>
    </message>
    <message>
        <source>頂点（A）か、辺の上の点（AB:0.5 は A から B への半分。分数の AB:1/3 も、比 AP:PB の AB:1:2 も）。絵の上をクリックしても選べます。</source>
        <translation>A corner (A) or a point on an edge (AB:0.5 is halfway from A to B; a fraction AB:1/3 or the ratio AP:PB, AB:1:2, too). A click on the picture chooses one too.</translation>
    </message>
    <message>
        <source>平面を動かす</source>
        <translation>Move the plane</translation>
    </message>
    <message>
        <source>%1 辺</source>
        <translation>%1 edges</translation>
    </message>
    <message>
        <source>切り取った部分を隠す</source>
        <translation>Hide the part cut away</translation>
    </message>
    <message>
        <source>見せ方</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>切断したまま</source>
        <translation>As cut</translation>
    </message>
    <message>
        <source>両方</source>
        <translation>Both pieces</translation>
    </message>
    <message>
        <source>片方（A側）</source>
        <translation>One piece (A&apos;s side)</translation>
    </message>
    <message>
        <source>もう片方</source>
        <translation>The other piece</translation>
    </message>
    <message>
        <source>離す</source>
        <translation>Pull apart</translation>
    </message>
    <message>
        <source>往復</source>
        <translation>There and back</translation>
    </message>
    <message>
        <source>手順</source>
        <translation>Steps</translation>
    </message>
    <message>
        <source>予想してから</source>
        <translation>Guess first</translation>
    </message>
    <message>
        <source>答えを見る</source>
        <translation>Show the answer</translation>
    </message>
    <message>
        <source>手順を保存…</source>
        <translation>Save the steps…</translation>
    </message>
    <message>
        <source>名前は .pdf か .svg で終えます</source>
        <translation>The name must end in .pdf or .svg</translation>
    </message>
    <message>
        <source>頂点</source>
        <translation>Corner</translation>
    </message>
    <message>
        <source>面</source>
        <translation>Face</translation>
    </message>
    <message>
        <source>投影図</source>
        <translation>Front and Top Views</translation>
    </message>
    <message>
        <source>上は立面図（前から）、下は平面図（上から）。点線は見えない辺です。</source>
        <translation>Above, the front view; below, the top view. Dotted lines are hidden edges.</translation>
    </message>
    <message>
        <source>回す角度</source>
        <translation>Turn</translation>
    </message>
    <message>
        <source>%1°</source>
        <translation>%1°</translation>
    </message>
    <message>
        <source>名前は .pdf、.svg か .png で終えます</source>
        <translation>The name must end in .pdf, .svg or .png</translation>
    </message>
    <message>
        <source>保存…</source>
        <translation>Save…</translation>
    </message>
    <message>
        <source>切頂から双対へ…</source>
        <translation>Truncation to Dual…</translation>
    </message>
    <message>
        <source>双対を重ねる</source>
        <translation>Draw the Dual</translation>
    </message>
    <message>
        <source>数える…</source>
        <translation>Count…</translation>
    </message>
    <message>
        <source>数える</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>辺</source>
        <translation>Edge</translation>
    </message>
    <message>
        <source>戻る</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>次へ</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>最初から</source>
        <translation>From the Start</translation>
    </message>
    <message>
        <source>自動</source>
        <translation>By Itself</translation>
    </message>
    <message>
        <source>%1：%2（全部で %3）</source>
        <translation>%1: %2 of %3</translation>
    </message>
    <message>
        <source>頂点 − 辺 + 面 ＝ %1 − %2 + %3 ＝ %4</source>
        <translation>V − E + F = %1 − %2 + %3 = %4</translation>
    </message>
    <message>
        <source>動点…</source>
        <translation>Moving Points…</translation>
    </message>
    <message>
        <source>点 P などが頂点の列に沿って一定の速さで動きます。時刻をスライダーや再生で動かし、点を通る図形の面積や体積を正確に示し、時刻とのグラフを式とともに立体の横に描きます。グラフは PNG、SVG、CSV に保存できます。</source>
        <translation>Points such as P move along a chain of corners at a steady speed. The time moves on a slider or by Play; the area or volume of a figure through the points is shown exactly, and its graph against the time is drawn beside the solid with its formulas. The graph can be saved as PNG, SVG or CSV.</translation>
    </message>
    <message>
        <source>動点</source>
        <translation>Moving Points</translation>
    </message>
    <message>
        <source>点は頂点の列（A-B-C-D）に沿って、時刻 0 に最初の頂点を出て一定の速さで動きます。</source>
        <translation>Each point leaves the first corner of its chain (A-B-C-D) at time 0 and runs along it at a steady speed.</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>通る頂点</source>
        <translation>Corners</translation>
    </message>
    <message>
        <source>速さ（毎秒）</source>
        <translation>Speed (a second)</translation>
    </message>
    <message>
        <source>単位</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>図形</source>
        <translation>Figure</translation>
    </message>
    <message>
        <source>頂点と動点の文字で（AEPQ）。2 文字で線分の長さ、平面上なら面積、そうでなければ体積です。</source>
        <translation>Letters of corners and points (AEPQ): two give a segment&apos;s length, more on one plane an area, otherwise a volume.</translation>
    </message>
    <message>
        <source>時刻（秒）</source>
        <translation>Time (s)</translation>
    </message>
    <message>
        <source>再生</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>グラフ</source>
        <translation>Graph</translation>
    </message>
    <message>
        <source>グラフを保存…</source>
        <translation>Save Graph…</translation>
    </message>
    <message>
        <source>%1 秒</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>止まっている間は点も動きません。%1 で動きます。</source>
        <translation>While the solid stands still the points do not move either. %1 starts them.</translation>
    </message>
    <message>
        <source>PNG 画像 (*.png);;SVG (*.svg);;CSV (*.csv)</source>
        <translation>PNG image (*.png);;SVG (*.svg);;CSV (*.csv)</translation>
    </message>
    <message>
        <source>名前は .png、.svg か .csv で終えます</source>
        <translation>The name must end in .png, .svg or .csv</translation>
    </message>
    <message>
        <source>グラフにする図形がありません</source>
        <translation>There is no figure to graph</translation>
    </message>
    <message>
        <source>スライダーの t で、正多面体（0）から角を切り（切頂）、辺の中点（0.5）を過ぎて双対（1）まで形を変えます。行き来させる速さも選べます。名前のある形では名前、頂点・辺・面の数と面の形を示します。</source>
        <translation>The slider&apos;s t changes the shape from the regular solid (0) through its corners cut off (truncated) and the edges&apos; midpoints (0.5) to the dual (1); it can also run there and back at a chosen speed. Shows the shape&apos;s name where it has one, its corner, edge and face counts and its faces.</translation>
    </message>
    <message>
        <source>面の中心を結んだ双対の辺を立体に重ねて描きます。</source>
        <translation>Draws the dual&apos;s edges, joining the face centres, over the solid.</translation>
    </message>
    <message>
        <source>立体の頂点、辺、面を上から順に一つずつ数え、数えたものを光らせます。最後に頂点 − 辺 + 面 ＝ 2 を示します。</source>
        <translation>Counts the solid&apos;s corners, edges or faces one at a time from the top, lighting those counted; at the end shows V − E + F = 2.</translation>
    </message>
    <message>
        <source>切頂から双対へ</source>
        <translation>Truncation to Dual</translation>
    </message>
    <message>
        <source>t = 0 は正多面体、0.5 まで角を切り、1 で双対になります。</source>
        <translation>t = 0 is the regular solid; up to 0.5 its corners are cut off; at 1 it is the dual.</translation>
    </message>
    <message>
        <source>t = %1</source>
        <translation>t = %1</translation>
    </message>
    <message>
        <source>行き来させる</source>
        <translation>Run there and back</translation>
    </message>
    <message>
        <source>速さ</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>ゆっくり</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>ふつう</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>はやく</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>止まっている間は行き来しません。%1 で動きます。</source>
        <translation>While the solid stands still, it does not run. %1 starts it.</translation>
    </message>
    <message>
        <source>表示している立体の展開図を、のりしろを付けて PDF、SVG か PNG に保存します。用紙（A4、レター）、辺の長さ、のりしろの番号、面の印、部数、五つの立体すべてを選べます（何枚もなら PDF）。</source>
        <translation>Saves the shown solid&apos;s net with glue tabs as PDF, SVG or PNG. The paper (A4, letter), the edge, numbered seams, the face mark, copies and all five solids can be chosen (several sheets as PDF).</translation>
    </message>
    <message>
        <source>用紙</source>
        <translation>Paper</translation>
    </message>
    <message>
        <source>レター</source>
        <translation>Letter</translation>
    </message>
    <message>
        <source>一辺の長さ</source>
        <translation>Edge</translation>
    </message>
    <message>
        <source>入るいちばん長い辺</source>
        <translation>The longest that fits</translation>
    </message>
    <message>
        <source>mm で決める</source>
        <translation>In millimetres</translation>
    </message>
    <message>
        <source>のりしろと貼る辺に番号を付ける</source>
        <translation>Number each tab and the edge it glues to</translation>
    </message>
    <message>
        <source>最初の面に印を付ける</source>
        <translation>Mark the first face</translation>
    </message>
    <message>
        <source>部数</source>
        <translation>Copies</translation>
    </message>
    <message>
        <source>五つの正多面体をすべて</source>
        <translation>All five regular solids</translation>
    </message>
    <message>
        <source>展開図の一覧</source>
        <translation>Nets</translation>
    </message>
    <message>
        <source>展開図は %1 種類あります。</source>
        <translation>There are %1 nets.</translation>
    </message>
    <message>
        <source>展開図 %1</source>
        <translation>Net %1</translation>
    </message>
    <message>
        <source>%1 / %2 ページ</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>前のページ</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>次のページ</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>番号</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>表示</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>ランダムに選ぶ</source>
        <translation>Pick at random</translation>
    </message>
    <message>
        <source>いつもの展開図</source>
        <translation>The usual net</translation>
    </message>
    <message>
        <source>選んでいる展開図: %1</source>
        <translation>Chosen net: %1</translation>
    </message>
    <message>
        <source>展開図の一覧…</source>
        <translation>Nets…</translation>
    </message>
    <message>
        <source>表示している立体の展開図をすべて並べて見せます。選んだ展開図を保存・印刷し、「展開する」もその形に開きます。大きな立体は 12 ずつページで、番号やランダムでも選べます。</source>
        <translation>Shows every net of the solid side by side. The net chosen is the one saved and printed, and Unfold opens the solid into it. The big solids come twelve a page, and a number or a random pick reach any of them.</translation>
    </message>
    <message>
        <source>糸の最短経路…</source>
        <translation>Shortest String…</translation>
    </message>
    <message>
        <source>二つの点を結んで立体の面の上を通るいちばん短い糸を描きます。通る面を選ぶこともできます。長さ、通る面と横切る辺の比を示し、展開した面の上にまっすぐな線として描きます。</source>
        <translation>Draws the shortest string over the solid&apos;s faces between two points, or over faces chosen. Shows its length, its faces and the ratios of the edges it crosses, and draws it as the straight line it is on the faces unfolded.</translation>
    </message>
    <message>
        <source>糸の最短経路</source>
        <translation>Shortest String</translation>
    </message>
    <message>
        <source>始点</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>終点</source>
        <translation>End</translation>
    </message>
    <message>
        <source>頂点（A）か、辺の上の点（AB:0.5 は A から B への半分。分数の AB:1/3 も、比 AP:PB の AB:1:2 も）。</source>
        <translation>A corner (A) or a point on an edge (AB:0.5 is half way from A to B; also a fraction, AB:1/3, or the ratio AP:PB, AB:1:2).</translation>
    </message>
    <message>
        <source>最短</source>
        <translation>Shortest</translation>
    </message>
    <message>
        <source>面を選ぶ</source>
        <translation>Over faces chosen</translation>
    </message>
    <message>
        <source>通る面</source>
        <translation>Faces</translation>
    </message>
    <message>
        <source>始点の面から終点の面まで、通る面を頂点の文字で順に（ABCD,BCGF）。</source>
        <translation>The faces in order from the start&apos;s to the end&apos;s, by their corners&apos; letters (ABCD,BCGF).</translation>
    </message>
    <message>
        <source>糸が通る面を展開した図</source>
        <translation>The string&apos;s faces unfolded</translation>
    </message>
</context>
</TS>
