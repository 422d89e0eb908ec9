#include "platform/ControlPersistence.h"

#include "platform/Variant.h"

namespace Platform {
namespace {

constexpr wchar_t kStreamName[] = L"Contents";
constexpr wchar_t kWidthName[] = L"_cx";
constexpr wchar_t kHeightName[] = L"_cy";

/// What a stream holds.
struct Record {
  static constexpr DWORD kFormat = 0x31545845;  // "EXT1"

  DWORD format;
  SIZEL extent;
};

bool IsValid(SIZEL extent) noexcept { return extent.cx >= 0 && extent.cy >= 0; }

/// A property that the bag does not give leaves `number` alone: pages rarely name any.
HRESULT ReadNumber(IPropertyBag& bag, const wchar_t* name, IErrorLog* log, LONG& number) noexcept {
  CVariant value;
  value.vt = VT_I4;
  if (FAILED(bag.Read(name, &value, log))) return S_OK;
  RETURN_IF_FAILED(VariantChangeType(&value, &value, 0, VT_I4));  // Not every bag heeds the type asked for.
  return Output(value.lVal, &number);
}

HRESULT WriteNumber(IPropertyBag& bag, const wchar_t* name, LONG number) noexcept {
  CVariant value;
  value.vt = VT_I4;
  value.lVal = number;
  return bag.Write(name, &value);
}

}  // namespace

HRESULT CControlPersistence::Load(IStream* stream) noexcept {
  if (!stream) return E_POINTER;
  Record record{};
  ULONG read = 0;
  RETURN_IF_FAILED(stream->Read(&record, sizeof(record), &read));
  if (read != sizeof(record) || record.format != Record::kFormat || !IsValid(record.extent)) return E_FAIL;
  return AdoptExtent(record.extent, false);
}

HRESULT CControlPersistence::Save(IStream* stream, BOOL clearDirty) noexcept {
  if (!stream) return E_POINTER;
  const Record record{Record::kFormat, m_extent};
  ULONG written = 0;
  RETURN_IF_FAILED(stream->Write(&record, sizeof(record), &written));
  if (written != sizeof(record)) return STG_E_MEDIUMFULL;
  if (clearDirty) m_dirty = false;
  return S_OK;
}

HRESULT CControlPersistence::GetSizeMax(ULARGE_INTEGER* size) noexcept {
  return Output({.QuadPart = sizeof(Record)}, size);
}

HRESULT CControlPersistence::Load(IStorage* storage) noexcept {
  if (!storage) return E_POINTER;
  ComPtr<IStream> stream;
  RETURN_IF_FAILED(storage->OpenStream(kStreamName, nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0, &stream));
  return Load(stream.Get());
}

HRESULT CControlPersistence::Save(IStorage* storage, BOOL sameAsLoad) noexcept {
  if (!storage) return E_POINTER;
  m_storageIsCurrent = false;
  ComPtr<IStream> stream;
  RETURN_IF_FAILED(storage->CreateStream(kStreamName, STGM_CREATE | STGM_WRITE | STGM_SHARE_EXCLUSIVE, 0, 0, &stream));
  RETURN_IF_FAILED(Save(stream.Get(), sameAsLoad));
  m_storageIsCurrent = true;
  return S_OK;
}

HRESULT CControlPersistence::SaveCompleted(IStorage* newStorage) noexcept {
  if (!std::exchange(m_storageIsCurrent, false)) return S_OK;
  if (newStorage) m_dirty = false;  // "Save as"; without a new storage the container may only have made a copy.
  OnStorageSaved();
  return S_OK;
}

HRESULT CControlPersistence::Load(IPropertyBag* bag, IErrorLog* log) noexcept {
  if (!bag) return E_POINTER;
  SIZEL extent = m_extent;
  RETURN_IF_FAILED(ReadNumber(*bag, kWidthName, log, extent.cx));
  RETURN_IF_FAILED(ReadNumber(*bag, kHeightName, log, extent.cy));
  return IsValid(extent) ? AdoptExtent(extent, false) : E_FAIL;
}

HRESULT CControlPersistence::Save(IPropertyBag* bag, BOOL clearDirty, BOOL /*saveAll*/) noexcept {
  if (!bag) return E_POINTER;
  RETURN_IF_FAILED(WriteNumber(*bag, kWidthName, m_extent.cx));
  RETURN_IF_FAILED(WriteNumber(*bag, kHeightName, m_extent.cy));
  if (clearDirty) m_dirty = false;
  return S_OK;
}

HRESULT CControlPersistence::ResizeControl(SIZEL extent) noexcept {
  if (!IsValid(extent)) return E_INVALIDARG;
  return extent.cx == m_extent.cx && extent.cy == m_extent.cy ? S_OK : AdoptExtent(extent, true);
}

HRESULT CControlPersistence::AdoptExtent(SIZEL extent, bool dirty) noexcept {
  m_extent = extent;
  m_dirty = dirty;
  m_storageIsCurrent = false;
  OnExtentChanged();
  return S_OK;
}

}  // namespace Platform
