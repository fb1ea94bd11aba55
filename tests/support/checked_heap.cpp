#include "tests/support/checked_heap.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <span>

namespace checked_heap {
namespace {

constexpr unsigned liveMark = 0xA110CA7E;
constexpr unsigned freedMark = 0xDEADB10C;
constexpr unsigned char freshByte = 0xCD;
constexpr unsigned char freedByte = 0xDD;
constexpr std::size_t maxHeldBytes = 8 << 20;

// Stands before each block; another mark follows the block.
struct Header {
    unsigned mark;
    std::size_t size;
    Header* nextHeld;
    unsigned padding;

    unsigned char* bytes() { return reinterpret_cast<unsigned char*>(this + 1); }
};

SRWLOCK heapLock = SRWLOCK_INIT;
Header* oldestHeld;
Header* newestHeld;
std::size_t heldBytes;
std::size_t allocatedBytes;

struct Lock {
    Lock() { AcquireSRWLockExclusive(&heapLock); }
    ~Lock() { ReleaseSRWLockExclusive(&heapLock); }
};

void expect(bool condition, const char* fault) {
    if (condition) return;
    std::fprintf(stderr, "checked heap: %s\n", fault);
    std::fflush(stderr);
    TerminateProcess(GetCurrentProcess(), 3);
}

void verifyHeld(Header* block) {
    const unsigned char* bytes = block->bytes();
    expect(block->size == 0 || (bytes[0] == freedByte && std::memcmp(bytes, bytes + 1, block->size - 1) == 0),
           "write after free");
}

void dropOldest() {
    Header* block = oldestHeld;
    verifyHeld(block);
    oldestHeld = block->nextHeld;
    heldBytes -= sizeof(Header) + block->size;
    // Whoever gets this memory next must not look held back.
    SecureZeroMemory(block, sizeof *block);
    std::free(block);
}

void* allocate(std::size_t size) {
    auto* block =
        size < MAXLONG ? static_cast<Header*>(std::malloc(sizeof(Header) + size + sizeof liveMark)) : nullptr;
    if (!block) throw std::bad_alloc();
    *block = {liveMark, size, nullptr, 0};
    std::memset(block->bytes(), freshByte, size);
    std::memcpy(block->bytes() + size, &liveMark, sizeof liveMark);
    const Lock lock;
    allocatedBytes += size;
    return block->bytes();
}

void release(void* memory) {
    if (!memory) return;
    Header* block = static_cast<Header*>(memory) - 1;
    expect(block->mark == liveMark, "double or foreign free");
    expect(std::memcmp(block->bytes() + block->size, &liveMark, sizeof liveMark) == 0, "write past the end");
    block->mark = freedMark;
    std::memset(memory, freedByte, block->size);

    const Lock lock;
    allocatedBytes -= block->size;
    heldBytes += sizeof(Header) + block->size;
    (oldestHeld ? newestHeld->nextHeld : oldestHeld) = block;
    newestHeld = block;
    while (heldBytes > maxHeldBytes) dropOldest();
}

// Covers a DLL, whose heap no test can ask about.
const struct DrainAtExit {
    ~DrainAtExit() {
        while (oldestHeld) dropOldest();
    }
} drainAtExit;

}  // namespace

void verify() {
    const Lock lock;
    for (Header* block = oldestHeld; block; block = block->nextHeld) verifyHeld(block);
}

std::size_t liveBytes() { return allocatedBytes; }

std::size_t liveBlocksInProcess() {
    HANDLE heaps[64];
    const DWORD heapCount = GetProcessHeaps(std::size(heaps), heaps);
    expect(heapCount <= std::size(heaps), "too many heaps");
    std::size_t blocks = 0;
    for (const HANDLE heap : std::span(heaps, heapCount)) {
        HeapLock(heap);
        for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);) {
            if (!(entry.wFlags & PROCESS_HEAP_ENTRY_BUSY)) continue;
            blocks += entry.cbData < sizeof(Header) || static_cast<Header*>(entry.lpData)->mark != freedMark;
        }
        HeapUnlock(heap);
    }
    return blocks;
}

void stopCachingStrings() {
    void* entry = reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"oleaut32"), "SetOaNoCache"));
    reinterpret_cast<void (*)()>(entry)();
}

}  // namespace checked_heap

void* operator new(std::size_t size) { return checked_heap::allocate(size); }
void operator delete(void* memory) noexcept { checked_heap::release(memory); }
void operator delete(void* memory, std::size_t) noexcept { checked_heap::release(memory); }
