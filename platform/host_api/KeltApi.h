#pragma once

// Marks what the host application library, qvKeltApp.dll, defines.
#ifdef qvKeltApp_EXPORTS
#define QV_KELT_API __declspec(dllexport)
#else
#define QV_KELT_API __declspec(dllimport)
#endif
