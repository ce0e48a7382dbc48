/*
 * Starts the host application with the arguments after the program's name.
 */
#include "sample_host/app/HostApp.h"

#include <cstdlib>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR, int)
{
    return host::HostApp({__wargv + 1, __wargv + __argc}).Run();
}
