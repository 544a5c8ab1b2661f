#include "RowCheck.h"

namespace {

TRowCheck GCheck = nullptr;

}  // namespace

void SetRowCheck(TRowCheck Check) { GCheck = Check; }

void CheckRow(std::int32_t Row) {
  if (GCheck != nullptr && Row % RowCheckRows == 0) GCheck();
}
