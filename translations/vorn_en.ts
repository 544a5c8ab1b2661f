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
        <translation>Fast</translation>
    </message>
    <message>
        <source>遅   </source>
        <translation>Slow</translation>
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
        <translation>cannot write '%1': %2</translation>
    </message>
    <message>
        <source>名前のないファイルには書き込めません</source>
        <translation>cannot write '': no file name</translation>
    </message>
    <message>
        <source>「%1」に書き込めません: 通常のファイルではなく、%2です</source>
        <translation>cannot write '%1': it is %2, not a regular file</translation>
    </message>
    <message>
        <source>「%1」に書き込めません: 書いている間に%2に変わりました</source>
        <translation>cannot write '%1': it is now %2, not a regular file</translation>
    </message>
    <message>
        <source>「%1」に書き込めません: シンボリックリンクの先に届きません (%2)</source>
        <translation>cannot write '%1': a symbolic link whose target cannot be reached (%2)</translation>
    </message>
    <message>
        <source>「%1」に書き込めません: 通常のファイルではなく、%2へのシンボリックリンクです</source>
        <translation>cannot write '%1': a symbolic link to %2, not to a regular file</translation>
    </message>
    <message>
        <source>「%1」に書き込めません: もう閉じています</source>
        <translation>cannot write '%1': the file is already closed</translation>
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
        <source>不明な例外</source>
        <translation>Unknown exception</translation>
    </message>
</context>
</TS>
