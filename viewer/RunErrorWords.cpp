/*
 * Finds the error box's words for the exception being handled by throwing it again and seeing
 * which handler takes it.
 */
#include "RunErrorWords.h"

#include <exception>
#include <new>

#include "RunErrors.h"
#include "Texts.h"
#include "Words.h"

namespace {

struct TErrorTexts {
  VORN_TEXTS_CONTEXT(Vorn)

  static TErrorWords OfCurrent() {
    try {
      // With no exception being handled, a bare throw ends the program.
      throw;
    } catch (const ERangeError&) {
      return {VORN_TEXT("範囲チェックエラー"), {}};
    } catch (const EIntOverflow&) {
      return {VORN_TEXT("整数オーバーフロー"), {}};
    } catch (const EInvalidOp&) {
      return {VORN_TEXT("浮動小数点数の無効な演算"), {}};
    } catch (const EOverflow&) {
      return {VORN_TEXT("浮動小数点数のオーバーフロー"), {}};
    } catch (const EZeroDivide&) {
      return {VORN_TEXT("浮動小数点数のゼロ除算"), {}};
    } catch (const std::bad_alloc&) {
      // Must stand before std::exception, its base, because the first handler that fits wins.
      return {TWords::OutOfMemory, {}};
    } catch (const std::exception& e) {
      // what() is copied into Own, so the words outlive the exception.
      return {nullptr, e.what()};
    } catch (...) {
      return {VORN_TEXT("不明な例外"), {}};
    }
  }
};

}  // namespace

TErrorWords WordsOfCurrentError() { return TErrorTexts::OfCurrent(); }
