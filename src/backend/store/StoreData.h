// The store's catalogue of books and packs, and where its content lies.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/player/IModel.h"

namespace VezodOdod::PlayerService {
inline namespace Models {

// A zip pack or a cover of a legacy book. The date of `UpdatedAt` is the file's version.
struct LegacyAsset : IModel {
  Json Meta;
  std::string Size, Type, Name, Bucket;
  // A cover is saved under this name.
  std::string Key;
  std::string ETag;
  // The address to download from.
  std::string Location;
  // Empty for a file without a language.
  std::string Locale;
  std::string Platform, StorageProvider;

  ENGINE_RECORD(LegacyAsset, Fields(ID, CreatedAt, UpdatedAt, Meta, Size, Type, Name, Bucket, Key,
                                    ETag, Location, Locale, Platform, StorageProvider));
};

// A book or a content pack.
struct Project : IModelName {
  std::string Meta;
  bool Active = false;
  // A book of the zip-pack kind, which has `Assets` and `Covers`, one of each for a language.
  bool Legacy = false;
  std::string LegacyId;
  std::vector<LegacyAsset> Assets, Covers;

  ENGINE_RECORD(Project, Fields(ID, CreatedAt, UpdatedAt, Meta, Name, Active, Legacy, LegacyId,
                                Assets, Covers));
};

struct StoreCollection : IModelName {
  bool Active = false;
  // Only their ids count.
  std::vector<Project> Projects;

  ENGINE_RECORD(StoreCollection, Fields(ID, CreatedAt, UpdatedAt, Name, Active, Projects));
};

struct StoreData : IModel {
  std::string Name, Description, Key;
  Json Meta;
  std::string ApplePackageName, GooglePackageName;
  int PrevMaxNumberOfProfiles = 0;
  bool WithProfiles = false;
  DateTime LastSettingDate;
  std::vector<Project> Projects;
  std::vector<StoreCollection> StoreCollections;

  ENGINE_RECORD(StoreData, Fields(ID, CreatedAt, UpdatedAt, Name, Description, Key, Meta,
                                  ApplePackageName, GooglePackageName, PrevMaxNumberOfProfiles,
                                  WithProfiles, LastSettingDate, Projects, StoreCollections));
};

// One platform's content of a version.
struct ContentDescription : IModel {
  std::string Meta, Size, Type, Name, Bucket, Key, ETag;
  // The root address of the catalog and the packs.
  std::string Location;
  std::string Locale, Platform;
  Json StorageProvider;

  ENGINE_RECORD(ContentDescription, Fields(ID, CreatedAt, UpdatedAt, Meta, Size, Type, Name, Bucket,
                                           Key, ETag, Location, Locale, Platform, StorageProvider));
};

struct ContentLocation : IModel {
  std::optional<ContentDescription> AppleContent, GoogleContent;

  ENGINE_RECORD(ContentLocation, Fields(ID, CreatedAt, UpdatedAt, AppleContent, GoogleContent));
};

struct AppStatus {
  bool NeedUpdate = false;

  ENGINE_RECORD(AppStatus, Fields(NeedUpdate));
};

struct StoreVersion : IModel {
  std::string Version, Meta, IOS, Android;
  bool IsDeprecated = false;
  bool Supported = false;

  ENGINE_RECORD(StoreVersion, Fields(ID, CreatedAt, UpdatedAt, Version, Meta, IOS, Android,
                                     IsDeprecated, Supported));
};

}  // namespace Models
}  // namespace VezodOdod::PlayerService
