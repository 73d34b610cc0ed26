#pragma once

// The languages on offer. Their names are those that `Localization` knows them by.
enum class LanguageCode {
  English,
  Russian,
  German,
  Spanish,
  Italian,
  Portuguese,
  French,
  Dutch,
  Swedish,
};
