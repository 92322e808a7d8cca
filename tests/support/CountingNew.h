#pragma once

// Heap allocations made by the process so far, counted by a replaced global operator new.
// Linked into the one test binary and the one benchmark that measure allocations, so that the
// other binaries keep AddressSanitizer's own new/delete checks.
namespace lm::test {
long long HeapAllocations();
}
