#include "ErrorWords.h"

#include <QString>
#include <cerrno>
#include <cstring>

#include "ByteSink.h"
#include "Language.h"
#include "MessageText.h"
#include "RunErrorWords.h"

namespace {

// The system's reason, in the program's language for the causes a user
// meets when saving a picture, in the system's own words otherwise.
QString SystemReason(int Error) {
  switch (Error) {
    case ENOSPC: return TTexts::tr("ディスクに空きがありません");
    case EFBIG: return TTexts::tr("ファイルが大きすぎます");
    case EDQUOT: return TTexts::tr("ディスクの割り当てを使い切りました");
    case EACCES:
    case EPERM: return TTexts::tr("書き込む権限がありません");
    case EROFS: return TTexts::tr("読み取り専用のファイルシステムです");
    case ENOENT: return TTexts::tr("そのフォルダはありません");
    case ENOTDIR: return TTexts::tr("途中の名前がフォルダではありません");
    case EISDIR: return TTexts::tr("フォルダです");
    case ENAMETOOLONG: return TTexts::tr("名前が長すぎます");
    case EIO: return TTexts::tr("入出力エラーです");
    // strerror answers in the locale's encoding, hence fromLocal8Bit and not fromUtf8.
    default: return QString::fromLocal8Bit(std::strerror(Error));
  }
}

QString KindWords(TFileKind Kind) {
  switch (Kind) {
    case TFileKind::Directory: return TTexts::tr("フォルダ");
    case TFileKind::Device: return TTexts::tr("デバイス");
    case TFileKind::Fifo: return TTexts::tr("FIFO");
    case TFileKind::Socket: return TTexts::tr("ソケット");
    case TFileKind::Link: return TTexts::tr("シンボリックリンク");
    case TFileKind::Other: break;
  }
  return TTexts::tr("ファイルではないもの");
}

}  // namespace

QString WriteErrorWords(const EWriteError& Error) {
  // Any bytes a name holds shown as one readable line: what steers direction
  // or is not seen by its number, a long name cut short.
  const QString name = QString::fromStdString(ShownForMessage(Error.Target()));
  switch (Error.Problem()) {
    case TWriteProblem::System:
      return TTexts::tr("「%1」に書き込めません: %2").arg(name, SystemReason(Error.Error()));
    case TWriteProblem::NoName: return TTexts::tr("名前のないファイルには書き込めません");
    case TWriteProblem::NotRegular:
      return TTexts::tr("「%1」に書き込めません: 通常のファイルではなく、%2です").arg(name, KindWords(Error.Kind()));
    case TWriteProblem::NowNotRegular:
      return TTexts::tr("「%1」に書き込めません: 書いている間に%2に変わりました").arg(name, KindWords(Error.Kind()));
    case TWriteProblem::LinkUnreachable:
      return TTexts::tr("「%1」に書き込めません: シンボリックリンクの先に届きません (%2)")
          .arg(name, SystemReason(Error.Error()));
    case TWriteProblem::LinkToNonRegular:
      return TTexts::tr("「%1」に書き込めません: 通常のファイルではなく、%2へのシンボリックリンクです")
          .arg(name, KindWords(Error.Kind()));
    case TWriteProblem::LinkNotTrusted:
      return TTexts::tr("「%1」に書き込めません: ほかの利用者のシンボリックリンクなので、たどりません").arg(name);
    case TWriteProblem::WriteProtected:
      return TTexts::tr("「%1」に書き込めません: 書き込み禁止のファイルです").arg(name);
    case TWriteProblem::Closed: return TTexts::tr("「%1」に書き込めません: もう閉じています").arg(name);
    case TWriteProblem::Other: break;
  }
  return QString::fromUtf8(Error.what());
}

QString ErrorWords() {
  try {
    // A bare throw with no exception being handled ends the program through std::terminate.
    throw;
  } catch (const EWriteError& e) {
    return WriteErrorWords(e);
  } catch (...) {
    const TErrorWords words = WordsOfCurrentError();
    // A null Text means there are no shared words for this error; its own text is then shown, read
    // as UTF-8.
    return words.Text != nullptr ? Translated(words.Text) : QString::fromUtf8(words.Own.c_str());
  }
}
