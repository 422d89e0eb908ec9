#include "browser/IESecurityDlg.h"

#include "resources/dialogs/Dialogs.h"

using enum TPermission;

namespace {

constexpr struct {
  ULONG mask;
  Text name;
  Text description;
} kContextTexts[] = {
    {apiContextVoice, L"sSECURITY_CONTEXT_VOICE", L"sSECURITY_CONTEXT_VOICE_DESC"},
    {apiContextMessaging, L"sSECURITY_CONTEXT_MESSAGE", L"sSECURITY_CONTEXT_MESSAGE_DESC"},
    {apiContextAccount, L"sSECURITY_CONTEXT_ACCOUNT", L"sSECURITY_CONTEXT_ACCOUNT_DESC"},
    {apiContextContacts, L"sSECURITY_CONTEXT_CONTACT", L"sSECURITY_CONTEXT_CONTACTS_DESC"},
};

constexpr struct {
  int id;
  TPermission preset;
  TPermission answer;
} kChoices[] = {
    {IDC_ALLOW_SITE, kAllow, kAllowSite},
    {IDC_ALLOW_ONCE, kAsk, kAsk},
    {IDC_DENY_SITE, kDeny, kDeny},
};

}  // namespace

CIESecurityDlg::CIESecurityDlg(ULONG mask, Text domain, TPermission preset)
    : CIESecurityDlgBase(IDD_PROMPT), m_mask(mask), m_answer(preset), m_domain(domain) {}

void CIESecurityDlg::OnInitDialog(CLocalization& texts) {
  for (const auto& choice : kChoices) {
    if (choice.preset == m_answer) CheckRadioButton(Window(), IDC_ALLOW_SITE, IDC_DENY_SITE, choice.id);
  }
  for (const auto& [mask, name, description] : kContextTexts) {
    if (mask != m_mask) continue;
    texts.ReplacePlaceholder(L"%context%", texts.Translate(name));
    texts.ReplacePlaceholder(L"%contextdesc%", texts.Translate(description));
  }
  texts.ReplacePlaceholder(L"%domain%", m_domain);  // Last, so that nothing in it is taken for a placeholder.
  texts.LocalizeWindow(Window());
}

void CIESecurityDlg::OnCommand(int id) {
  if (id != IDOK) return;
  for (const auto& choice : kChoices) {
    if (IsDlgButtonChecked(Window(), choice.id)) m_answer = choice.answer;
  }
  End(IDOK);
}
