#include <map>

#include "platform/Bstr.h"
#include "platform/Variant.h"
#include "tests/model/ControlFixture.h"

namespace {

using ControlPersistence = Testing::CControlFixture;

/// Keeps texts, as a page does, and hands them out whatever type is asked for.
class CTextBag : public Platform::CObject<IPropertyBag> {
 public:
  using Texts = std::map<std::wstring, std::wstring>;

  explicit CTextBag(Texts& texts) : m_texts(texts) {}

  STDMETHODIMP Read(const wchar_t* name, VARIANT* value, IErrorLog*) noexcept override {
    if (!m_texts.contains(name)) return E_INVALIDARG;
    value->vt = VT_BSTR;
    return Platform::OutputText(m_texts[name], &value->bstrVal);
  }

  STDMETHODIMP Write(const wchar_t* name, VARIANT* value) noexcept override {
    Platform::CVariant text;
    RETURN_IF_FAILED(VariantChangeType(&text, value, 0, VT_BSTR));
    m_texts[name] = text.bstrVal;
    return S_OK;
  }

 private:
  Texts& m_texts;
};

ComPtr<IStream> StreamOf(std::string_view bytes) {
  ComPtr<IStream> stream;
  CreateStreamOnHGlobal(nullptr, TRUE, &stream);
  if (!bytes.empty()) stream->Write(bytes.data(), bytes.size(), nullptr);
  stream->Seek({}, STREAM_SEEK_SET, nullptr);
  return stream;
}

std::string SavedBytes(IPersistStreamInit* control) {
  const auto stream = StreamOf({});
  EXPECT_EQ(control->Save(stream.Get(), TRUE), S_OK);
  std::string bytes(100, '\0');
  ULONG size = 0;
  stream->Seek({}, STREAM_SEEK_SET, nullptr);
  stream->Read(bytes.data(), bytes.size(), &size);
  return bytes.substr(0, size);
}

TEST_F(ControlPersistence, AStreamCarriesTheExtent) {
  const auto persist = As<IPersistStreamInit>();
  ASSERT_EQ(persist->InitNew(), S_OK);
  EXPECT_EQ(persist->IsDirty(), S_FALSE);
  ASSERT_EQ(Resize({1234, 567}), S_OK);
  EXPECT_EQ(Resize({-1, 567}), E_INVALIDARG);
  EXPECT_EQ(persist->Save(StreamOf({}).Get(), FALSE), S_OK);
  EXPECT_EQ(persist->IsDirty(), S_OK);
  const std::string bytes = SavedBytes(persist.Get());
  EXPECT_EQ(persist->IsDirty(), S_FALSE);
  ULARGE_INTEGER size{};
  EXPECT_EQ(persist->GetSizeMax(&size), S_OK);
  EXPECT_EQ(size.QuadPart, bytes.size());

  Resize({1, 1});
  const auto stream = StreamOf(bytes + "the next control");
  ASSERT_EQ(persist->Load(stream.Get()), S_OK);
  EXPECT_EQ(Extent(), Size(1234, 567));
  EXPECT_EQ(persist->IsDirty(), S_FALSE);
  stream->Seek({}, STREAM_SEEK_CUR, &size);
  EXPECT_EQ(size.QuadPart, bytes.size());
}

TEST_F(ControlPersistence, AShortOrDamagedStreamChangesNothing) {
  const auto persist = As<IPersistStreamInit>();
  const std::string good = SavedBytes(persist.Get());
  std::vector<std::string> bad{std::string(good.size(), '\0'), '?' + good.substr(1),
                               good.substr(0, good.size() - 1) + '\x80'};
  for (size_t size = 0; size < good.size(); ++size) bad.push_back(good.substr(0, size));
  Resize({12, 34});
  for (const std::string& bytes : bad) {
    EXPECT_EQ(persist->Load(StreamOf(bytes).Get()), E_FAIL) << testing::PrintToString(bytes);
  }
  EXPECT_EQ(persist->Load(nullptr), E_POINTER);
  EXPECT_EQ(Extent(), Size(12, 34));
  EXPECT_EQ(DoVerb(OLEIVERB_SHOW), S_OK);
  EXPECT_EQ(persist->Load(StreamOf(good).Get()), S_OK);
}

TEST_F(ControlPersistence, AStorageCarriesItInTheStreamContents) {
  ComPtr<IStorage> storage;
  ASSERT_EQ(StgCreateDocfile(nullptr, STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE | STGM_DELETEONRELEASE, 0,
                             &storage),
            S_OK);
  const auto persist = As<IPersistStorage>();
  EXPECT_EQ(persist->Load(storage.Get()), STG_E_FILENOTFOUND);
  DWORD cookie = 0;
  m_control->Advise(m_site.Get(), &cookie);
  Resize({1234, 567});

  ASSERT_EQ(OleSave(persist.Get(), storage.Get(), FALSE), S_OK);
  EXPECT_EQ(persist->SaveCompleted(nullptr), S_OK);
  EXPECT_EQ(persist->IsDirty(), S_OK) << "that was only a copy";
  ASSERT_EQ(OleSave(persist.Get(), storage.Get(), FALSE), S_OK);
  EXPECT_EQ(persist->SaveCompleted(storage.Get()), S_OK);
  EXPECT_EQ(persist->IsDirty(), S_FALSE);
  EXPECT_EQ(m_site->TakeCalls(), (Calls{"OnSave", "OnSave"}));
  CLSID clsid{};
  ReadClassStg(storage.Get(), &clsid);
  EXPECT_TRUE(clsid == CLSID_Orvix);

  m_control = Testing::CreateInstance<IOleObject>(CLSID_Orvix);
  ASSERT_EQ(As<IPersistStorage>()->Load(storage.Get()), S_OK);
  EXPECT_EQ(Extent(), Size(1234, 567));
  EXPECT_EQ(storage->DestroyElement(L"Contents"), S_OK);
}

TEST_F(ControlPersistence, APropertyBagCarriesItAsTwoNumbers) {
  CTextBag::Texts texts;
  ComPtr<IPropertyBag> bag;
  Platform::Create<CTextBag>(bag.GetAddressOf(), texts);
  const auto persist = As<IPersistPropertyBag>();
  Resize({1234, 567});
  ASSERT_EQ(persist->Save(bag.Get(), TRUE, TRUE), S_OK);
  EXPECT_EQ(texts, (CTextBag::Texts{{L"_cx", L"1234"}, {L"_cy", L"567"}}));

  const struct {
    CTextBag::Texts texts;
    HRESULT result;
    Size extent;
  } loads[] = {{{}, S_OK, {1234, 567}},
               {{{L"_cx", L"10"}, {L"_cy", L"20"}}, S_OK, {10, 20}},
               {{{L"_cy", L"30"}}, S_OK, {10, 30}},
               {{{L"_cx", L"40"}, {L"_cy", L"tall"}}, DISP_E_TYPEMISMATCH, {10, 30}},
               {{{L"_cx", L"40"}, {L"_cy", L"-1"}}, E_FAIL, {10, 30}}};
  for (const auto& load : loads) {
    texts = load.texts;
    EXPECT_EQ(persist->Load(bag.Get(), nullptr), load.result);
    EXPECT_EQ(Extent(), load.extent);
  }
}

}  // namespace
