#include "state/AccountInfo.h"
#include "state/PrefsKey.h"
#include "state/RecordSlot.h"
#include "state/Registry.h"

namespace lm {
namespace {

RecordSlot<AccountInfo>& Slot() { return RecordSlot<AccountInfo>::Process(); }

}  // namespace

// A damaged text is kept before anything can replace it; the caller's recovery then clears the
// account.
AccountInfo& AccountInfo::Util::Load() {
  if (AccountInfo* current = Slot().get()) return *current;
  if (!Slot().LoadSaved(PrefsKey::ACCOUNT)) SaveAccount(AccountInfo());
  return *Slot().get();
}

void AccountInfo::Util::SaveAccount(const AccountInfo& account) { Slot().Save(PrefsKey::ACCOUNT, account); }

void AccountInfo::Util::Clear() { SaveAccount(AccountInfo()); }

bool AccountInfo::Util::IsLoaded() { return Slot().get() != nullptr; }

void AccountInfo::Util::Unload() { Slot().Drop(); }

AccountInfo& Registry::account() { return AccountInfo::Util::Load(); }

}  // namespace lm
