#include "framework/dataexchange.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "framework/dialog.h"
#include "window/capture_focus.h"
#include "window/dialog_controls.h"
#include "window/message.h"
#include "window/message_box.h"

namespace {

constexpr const char* kParseInteger = "Please enter an integer.";
constexpr const char* kParseNumber = "Please enter a number.";

[[noreturn]] void Refuse(CDataExchange* dx, const std::string& message) {
    MessageBoxA(dx->m_pDlgWnd ? dx->m_pDlgWnd->GetSafeHwnd() : nullptr, message.c_str(), nullptr,
                MB_ICONEXCLAMATION | MB_OK);
    dx->Fail();
}

bool OnlyBlanks(const char* rest) {
    while (*rest == ' ' || *rest == '\t') ++rest;
    return *rest == '\0';
}

std::size_t Digits(const char* text) {
    std::size_t count = 0;
    while (text[count] >= '0' && text[count] <= '9') ++count;
    return count;
}

// Digits with a sign, a point and an exponent, and blanks around them: what a user types as a
// number. The C library would take more ("nan", "inf", "0x10", "0x1p3").
bool IsPlainDecimal(const char* text) {
    while (*text == ' ' || *text == '\t') ++text;
    if (*text == '+' || *text == '-') ++text;
    const std::size_t whole = Digits(text);
    text += whole;
    std::size_t fraction = 0;
    if (*text == '.') {
        fraction = Digits(++text);
        text += fraction;
    }
    if (whole + fraction == 0) return false;
    if (*text == 'e' || *text == 'E') {
        ++text;
        if (*text == '+' || *text == '-') ++text;
        const std::size_t exponent = Digits(text);
        if (exponent == 0) return false;
        text += exponent;
    }
    return OnlyBlanks(text);
}

// A whole number with optional blanks around it, within LONG's range.
bool ParseLong(const std::string& text, LONG& value) {
    const char* start = text.c_str();
    char* end = nullptr;
    errno = 0;
    const long long parsed = std::strtoll(start, &end, 10);
    if (end == start || errno == ERANGE || !OnlyBlanks(end)) return false;
    if (parsed < INT32_MIN || parsed > INT32_MAX) return false;
    value = static_cast<LONG>(parsed);
    return true;
}

template <class Integer>
void ExchangeInteger(CDataExchange* dx, int id, Integer& value) {
    HWND control = dx->PrepareEditCtrl(id);
    if (dx->m_bSaveAndValidate) {
        char text[64] = {};
        GetWindowTextA(control, text, sizeof text);
        LONG parsed = 0;
        if (!ParseLong(text, parsed)) Refuse(dx, kParseInteger);
        value = static_cast<Integer>(parsed);
    } else {
        SetWindowTextA(control, std::to_string(value).c_str());
    }
}

}  // namespace

HWND CDataExchange::PrepareCtrl(int id) {
    m_hWndLastControl = m_pDlgWnd->GetDlgItem(id);
    m_bEditLastControl = FALSE;
    return m_hWndLastControl;
}

HWND CDataExchange::PrepareEditCtrl(int id) {
    HWND control = PrepareCtrl(id);
    m_bEditLastControl = TRUE;
    return control;
}

void CDataExchange::Fail() {
    if (m_hWndLastControl) SetFocus(m_hWndLastControl);
    throw CUserException{};
}

void DDX_Text(CDataExchange* dx, int id, int& value) { ExchangeInteger(dx, id, value); }
void DDX_Text(CDataExchange* dx, int id, long& value) { ExchangeInteger(dx, id, value); }

void DDX_Text(CDataExchange* dx, int id, float& value) {
    HWND control = dx->PrepareEditCtrl(id);
    if (dx->m_bSaveAndValidate) {
        char text[64] = {};
        GetWindowTextA(control, text, sizeof text);
        if (!IsPlainDecimal(text)) Refuse(dx, kParseNumber);
        value = static_cast<float>(std::strtod(text, nullptr));
    } else {
        SetWindowTextA(control, vx::FormatDialogFloat(value).c_str());
    }
}

void DDX_Text(CDataExchange* dx, int id, std::string& value) {
    HWND control = dx->PrepareEditCtrl(id);
    if (dx->m_bSaveAndValidate) {
        value.assign(static_cast<std::size_t>(std::max(GetWindowTextLengthA(control), 0)) + 1, '\0');
        value.resize(static_cast<std::size_t>(GetWindowTextA(control, value.data(), static_cast<int>(value.size()))));
    } else {
        SetWindowTextA(control, value.c_str());
    }
}

void DDX_Check(CDataExchange* dx, int id, int& value) {
    HWND control = dx->PrepareCtrl(id);
    if (dx->m_bSaveAndValidate) {
        value = static_cast<int>(SendMessageA(control, BM_GETCHECK, 0, 0));
    } else {
        SendMessageA(control, BM_SETCHECK, value ? BST_CHECKED : BST_UNCHECKED, 0);
    }
}

void DDX_CBIndex(CDataExchange* dx, int id, int& index) {
    HWND control = dx->PrepareCtrl(id);
    if (dx->m_bSaveAndValidate) {
        index = control ? static_cast<int>(SendMessageA(control, CB_GETCURSEL, 0, 0)) : -1;
    } else {
        SendMessageA(control, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    }
}

void DDV_MinMaxInt(CDataExchange* dx, int value, int minimum, int maximum) {
    if (!dx->m_bSaveAndValidate || (value >= minimum && value <= maximum)) return;
    char message[96];
    std::snprintf(message, sizeof message, "Please enter an integer between %d and %d.", minimum, maximum);
    Refuse(dx, message);
}

namespace vx {

std::string FormatDialogFloat(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*g", 6, static_cast<double>(value));
    return text;
}

}  // namespace vx
