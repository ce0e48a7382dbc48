#pragma once

#ifdef QV_BUILDING_WINDOWING
#define QV_WINDOWING_API __declspec(dllexport)
#else
#define QV_WINDOWING_API __declspec(dllimport)
#endif
