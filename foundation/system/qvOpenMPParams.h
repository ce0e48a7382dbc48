#pragma once

// The numbers of threads that parallel loops may use. They are read on first use from the default parameter store, or
// from the registry if none is set; missing ones are written there, for the user to edit. Only that first reading is
// guarded against other threads.
class qvOpenMPParams
{
public:
    qvOpenMPParams() = delete;

    // Does nothing while a store is held.
    static void initialize();

    static unsigned int GetThreadCount();
    static unsigned int GetDebugThreadCount();

    // Whether the store had the debug count before we came.
    static bool HasDebugThreadCount();

    // A count of 0 throws.
    static void SetThreadCount(int count, bool persist);
    static void SetDebugThreadCount(const unsigned int& count, bool persist);

    // Sets and writes any count, 0 too.
    static void StoreThreadCount(const unsigned int& count);

    // 0xFFFFFFFF when the store has none.
    static unsigned int ReloadThreadCount();

    // Lets go of our own store, so that the next use reads again. A default store stays held.
    static void ReleaseStorage();

    static bool IsInParallel();
    static unsigned int GetNumberOfProcessors();
};
