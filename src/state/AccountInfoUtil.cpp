#include "core/Global.h"
#include "data/JsonBind.h"
#include "state/AccountInfo.h"
#include "state/PrefsKey.h"
#include "state/RecordSlot.h"
#include "state/SavedText.h"

namespace lm {
namespace {

RecordSlot<AccountInfo>& Slot() { return RecordSlot<AccountInfo>::Process(); }

}  // namespace

AccountInfo& AccountInfo::Util::Load() {
  if (AccountInfo* current = Slot().get()) return *current;
  const std::string text = SavedText::Read(PrefsKey::ACCOUNT);
  if (text.empty()) {
    SaveAccount(AccountInfo());
    return *Slot().get();
  }
  try {
    Slot().Replace(std::make_unique<AccountInfo>(AccountInfo::FromJson(text)));
  } catch (const JsonError& e) {
    // Kept before anything can replace it; the caller's recovery then clears the account.
    SavedText::KeepDamaged(PrefsKey::ACCOUNT, text, e.what());
    throw;
  }
  return *Slot().get();
}

void AccountInfo::Util::SaveAccount(const AccountInfo& account) {
  const AccountInfo& current = Slot().MakeCurrent(account);
  SavedText::Write(PrefsKey::ACCOUNT, current.ToJson());
}

void AccountInfo::Util::Clear() { SaveAccount(AccountInfo()); }

bool AccountInfo::Util::IsLoaded() { return Slot().get() != nullptr; }

void AccountInfo::Util::Unload() { Slot().Drop(); }

AccountInfo& Global::account() { return AccountInfo::Util::Load(); }

}  // namespace lm
