// CVXCmdPropPage: the button's "General" property page (template 101, caption string 101). It
// edits 16 properties through visible controls and carries 15 more in hidden ones, so that
// "Save As Default" can write every key of the defaults store from the buttons' values;
// "Reset Default" clears the store and puts the factory values into the page and the buttons;
// "About..." opens the About box. Seven lists are filled from the module's own type library.
#pragma once

#include <string>

#include "framework/olepropertypage.h"

struct ITypeInfo;

class CVXCmdPropPage : public COlePropertyPage {
public:
    CVXCmdPropPage();

    // Added in this order after the base's operations.
    virtual HRESULT GetClassID(CLSID* clsid);
    virtual void SetDlgItemLong(int id, LONG value);

    // The exchanged fields, one per property, in declaration order.
    int m_BevelWidth = 2;
    int m_ButtonState = 1;
    int m_CaptionPosition = 0;
    std::string m_Caption;
    int m_ChiselText = 0;
    int m_DataMethod = 0;
    int m_Enabled = 1;
    int m_MouseFocus = 1;
    int m_MultiLine = 0;
    int m_SizePicture = 0;
    int m_Style = 0;
    int m_Toggle = 0;
    float m_ZoomFactor = 1.0f;
    LONG m_BackColor = static_cast<LONG>(0x8000000F);
    LONG m_BorderColor = static_cast<LONG>(0x80000006);
    LONG m_ChiselColor = static_cast<LONG>(0x80000014);
    LONG m_DisabledColor = static_cast<LONG>(0x80000011);
    LONG m_ForeColor = static_cast<LONG>(0x80000012);
    LONG m_LightColor = static_cast<LONG>(0x80000014);
    LONG m_ShadeColor = static_cast<LONG>(0x80000010);
    std::string m_ToolTip;
    // The MousePointer value (0 to 15, or 99); the list shows 99 at position 16.
    int m_MousePointer = 0;
    int m_FontBold = 0;
    int m_FontItalic = 0;
    std::string m_FontName;
    float m_FontSize = 8.0f;
    int m_FontUnderline = 0;
    int m_FontStrikethru = 0;
    int m_HdnHeight = 0;
    int m_HdnWidth = 0;
    int m_BorderStyle = 1;
    BOOL bListsFilled = FALSE;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnHelp(LPCSTR helpDir) override;
    void OnShowWindow(BOOL show, UINT status) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    void OnAbout();
    void OnSaveAsDefault();
    void OnResetDefault();

    void FillEnumLists();
    void FillListFromEnum(int listId, ITypeInfo* info);

private:
    // The factory values into the fields and their controls (Reset Default's second step).
    void ShowFactoryValues();
};
