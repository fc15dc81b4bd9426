#pragma once
// Attributes of option records, read by the option binder of the settings subsystem: the
// description of one option (on a field) and the name of a set of options (on the record).
//
//   VN_RECORD_ATTRIBUTS(TypeOptionsArchivage, (std::make_shared<DeclNomOptions>("Archivage")),
//                       VN_CHAMP(FDelai, std::make_shared<DeclOption>("Délai entre deux archivages")));

#include <string>

#include "Plateforme/Rtti/Rtti.h"

class DeclOption : public TAttributRtti
{
  VN_CLASSE(DeclOption, TAttributRtti)
public:
  explicit DeclOption(std::string ADescription) : FDescription(std::move(ADescription)) {}
  const std::string& Description() const { return FDescription; }
  std::string FDescription;
};

class DeclNomOptions : public DeclOption
{
  VN_CLASSE(DeclNomOptions, DeclOption)
public:
  using DeclOption::DeclOption;
};
