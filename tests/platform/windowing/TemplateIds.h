#pragma once

#define IDD_FORM 100
#define IDD_EXTENSION 101
// Only the test library has this one.
#define IDD_OF_LIBRARY 102

#define IDC_WIDTH 200
#define IDC_DEPTH 201
#define IDC_NAME 202
#define IDC_TICK 203
#define IDC_ROWS 204
#define IDC_APPLY 205
