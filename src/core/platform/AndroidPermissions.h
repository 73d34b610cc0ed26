/*
 * Models Android permissions as configurable records and declares the component that asks for
 * them. PermissionsConfiguration holds the records, which pair a permission with the texts of two
 * dialogs. AndroidPermissionsResolver keeps that configuration and offers the requests, the
 * dialogs and the way to the settings. Answers come back through callbacks that take a
 * StatusPermission, while OnAllGranted raises a separate event.
 */
#pragma once

#include <string>
#include <vector>

#include "core/scene/ComponentSingleton.h"

namespace VelmoCore::Utils::AndroidPermissions {

// The enumerators carry Android's own spelling, since PermissionName builds the system's string
// from it. Renaming one changes what is requested, even if the code still compiles.
enum class AndroidPermission {
  ACCESS_COARSE_LOCATION,
  ACCESS_FINE_LOCATION,
  CAMERA,
  READ_EXTERNAL_STORAGE,
  RECORD_AUDIO,
  WRITE_EXTERNAL_STORAGE,
};

// After `Cancel` the system may ask again; after `Deny` it will not.
enum class StatusPermission { Allow, Cancel, Deny };

struct TextsForDialog {
  std::string TitleTerm, MessageTerm, YesTextTerm;

  ENGINE_RECORD(TextsForDialog, Fields(TitleTerm, MessageTerm, YesTextTerm));
};

struct PermissionProperty {
  bool IsCritical = false;
  // Value initialisation picks the first enumerator, so a default record names
  // ACCESS_COARSE_LOCATION. The type alone therefore does not tell an empty record from a
  // configured one.
  AndroidPermission PermissionType{};
  TextsForDialog TextsForDenied, TextsForAsk;

  // For CAMERA this gives "android.permission.CAMERA".
  std::string PermissionName() const { return "android.permission." + EnumName(PermissionType); }

  ENGINE_RECORD(PermissionProperty,
                Fields(IsCritical, PermissionType, TextsForDenied, TextsForAsk));
};

class PermissionsConfiguration : public ConfigAsset {
 public:
  const std::vector<PermissionProperty>& Permission() const { return _permissions; }

 private:
  std::vector<PermissionProperty> _permissions;

  ENGINE_TYPE(PermissionsConfiguration, ConfigAsset, Fields(_permissions));
};

// The system's alert with one button, which is the only way to close it.
class AndroidDialog {
 public:
  AndroidDialog(std::string title, std::string messageText, std::string yesText)
      : _mTitle(std::move(title)), _mMessage(std::move(messageText)), _mYes(std::move(yesText)) {}

  void ShowDialog();
  bool IsPressYes() const { return _pressed.Succeeded(); }

 private:
  std::string _mTitle, _mMessage, _mYes;
  Task<> _pressed;
};

// Asks at start-up for every critical permission of "PermissionsConfiguration", and insists.
class AndroidPermissionsResolver : public ComponentSingleton<AndroidPermissionsResolver> {
 public:
  void RequestPermission(const PermissionProperty& permission,
                         Callback<StatusPermission> statusPermission);
  // Explains each refusal and asks again.
  void RequestPermissionOnStart(const PermissionProperty& permission);
  // The empty record for a type that is not configured.
  PermissionProperty GetPermission(AndroidPermission type) const;

  void ShowDialog(const TextsForDialog& textsForDialog, Callback<> action);
  void OpenSettings();
  static bool ShouldShowRequestPermissionRationale(const std::string& permissionString);
  // Raises the event without checking a permission, so the caller must know that they are granted.
  void OnAllGranted() { _allGrantedEvent(); }

 private:
  // ComponentSingleton calls these two hooks once in a run, so a later scene load does not repeat
  // them.
  void OnAwakened() override;
  void OnStarted() override;

  Task<> CheckCriticalPermissions();
  // The record comes by value, so the task does not depend on the caller's record staying alive.
  Task<> Ask(PermissionProperty permission, Callback<StatusPermission> report);
  Task<> AwaitButton(AndroidDialog dialog, Callback<> action);
  Task<> AwaitReturn(Callback<> action);

  bool _requestCriticalPermissions = true;
  Event<> _allGrantedEvent;
  std::shared_ptr<PermissionsConfiguration> _permissionsConfig;
  bool _isAllowOnePermission = false;

  ENGINE_COMPONENT(AndroidPermissionsResolver, ComponentSingleton<AndroidPermissionsResolver>,
                   Fields(_requestCriticalPermissions, _allGrantedEvent),
                   Operations(OpenSettings, OnAllGranted));
};

}  // namespace VelmoCore::Utils::AndroidPermissions
