#include "tests/support/CrashTrace.h"

#include "win32/Win32.h"

#include <cstdio>

namespace test
{
namespace
{

constexpr int kMostFrames = 48;

LPTOP_LEVEL_EXCEPTION_FILTER previousFilter = nullptr;

// The address as it would be with the module at the base that its file asks for, which is what its symbols use.
DWORD64 AddressInFile(DWORD64 address, HMODULE module)
{
    const auto base = reinterpret_cast<const BYTE*>(module);
    const auto& dos = *reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto& nt = *reinterpret_cast<const IMAGE_NT_HEADERS64*>(base + dos.e_lfanew);
    return address - reinterpret_cast<DWORD64>(module) + nt.OptionalHeader.ImageBase;
}

void PrintFrame(int number, DWORD64 address)
{
    HMODULE module = nullptr;
    char name[MAX_PATH] = "?";
    ::GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                         reinterpret_cast<const char*>(address), &module);
    if (!module)
    {
        std::fprintf(stderr, "  #%d 0x%llx\n", number, static_cast<unsigned long long>(address));
        return;
    }
    ::GetModuleFileNameA(module, name, sizeof name);
    std::fprintf(stderr, "  #%d %s 0x%llx\n", number, name,
                 static_cast<unsigned long long>(AddressInFile(address, module)));
}

// Walks the stack by the unwind tables that every x64 module carries; a leaf function has none.
void PrintStack(CONTEXT context)
{
    for (int frame = 0; frame < kMostFrames && context.Rip; ++frame)
    {
        // A return address points behind its call, and may belong to the next line.
        PrintFrame(frame, frame == 0 ? context.Rip : context.Rip - 1);
        DWORD64 imageBase = 0;
        if (const PRUNTIME_FUNCTION function = ::RtlLookupFunctionEntry(context.Rip, &imageBase, nullptr))
        {
            void* handlerData = nullptr;
            DWORD64 establisher = 0;
            ::RtlVirtualUnwind(UNW_FLAG_NHANDLER, imageBase, context.Rip, function, &context, &handlerData,
                               &establisher, nullptr);
        }
        else
        {
            context.Rip = *reinterpret_cast<const DWORD64*>(context.Rsp);
            context.Rsp += sizeof(DWORD64);
        }
    }
}

LONG WINAPI OnUnhandledException(EXCEPTION_POINTERS* exception)
{
    std::fprintf(stderr, "Unhandled exception 0x%08lx, stack:\n",
                 static_cast<unsigned long>(exception->ExceptionRecord->ExceptionCode));
    PrintStack(*exception->ContextRecord);
    std::fflush(stderr);
    return previousFilter ? previousFilter(exception) : EXCEPTION_CONTINUE_SEARCH;
}

} // namespace

void TraceCrashes()
{
    previousFilter = ::SetUnhandledExceptionFilter(OnUnhandledException);
}

} // namespace test
