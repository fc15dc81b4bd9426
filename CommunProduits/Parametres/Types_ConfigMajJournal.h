#pragma once
// The values that the update settings and operations journal contracts of a managed server
// carry: the settings of an update client (its options, the hour of a fixed-hour update, the
// update at start-up), how near a scheduled update is, and the descriptor of the data item whose
// history a journal extraction is asked for.
//
//   TypeParamClientSvcMaj LParam;
//   LParam.OptionsMaj.Inclure(osmMajAutomatique);
//   LParam.HeureMaj = 22 * 60;  // 22:00
//   LService->SetParam(LParam);

#include <cstdint>
#include <string>
#include <vector>

#include "Plateforme/Rtti/Rtti.h"
#include "Plateforme/Systeme/DateHeure.h"
#include "Plateforme/Systeme/Ensemble.h"
#include "Plateforme/Xml/Xml.h"

// osmDerniereVersion: the application follows the latest version published for it, rather than
// the best version it is given.
VN_ENUMERATION(TypeOptionSvcMaj, osmMajAutomatique, osmMajHeureFixe, osmDerniereVersion);
using TypeOptionsSvcMaj = TEnsemble<TypeOptionSvcMaj>;

struct TypeParamClientSvcMaj
{
  TypeOptionsSvcMaj OptionsMaj;
  // Minutes after midnight.
  int32_t HeureMaj = 0;
  bool MajDemarrage = false;

  // The one child "TypeParamClientSvcMajV1" of the node, made when missing, its five attributes
  // overwritten: the form every client keeps in its settings file and the managed servers too.
  void SerialiserDansXml(xmlNode* ANoeud) const;
  // False, the record unchanged, when the node has no such child. A Boolean is "0" or any other
  // number, or the names of true and false; an attribute missing or of another form raises
  // EConvertError, the record then unchanged.
  bool DeserialiserDepuisXml(const xmlNode* ANoeud);

  friend bool operator==(const TypeParamClientSvcMaj&, const TypeParamClientSvcMaj&) = default;
};
VN_RECORD(TypeParamClientSvcMaj, VN_CHAMP(OptionsMaj), VN_CHAMP(HeureMaj), VN_CHAMP(MajDemarrage));

// ndmDelaiLong: the scheduled update is less than two hours away; ndmDelaiCourt: less than five
// minutes.
VN_ENUMERATION(TypeNatureDelaiAvantMaj, ndmDelaiLong, ndmDelaiCourt);

VN_ENUMERATION(TypeTagJournal, tjNote, tjEleve, tjDevoir, tjProfesseur, tjPersonnel, tjLaDate, tjDateNaissance, tjObjet, tjNombre,
               tjDonnees, tjEval, tjCours, tjOrigine);

// One field of the item: its kind, its identifier, its value, its date.
struct TypeChampDescripteur
{
  TypeTagJournal tag = tjNote;
  int32_t ident = 0;
  std::string valeur;
  TDateTime date = 0;

  friend bool operator==(const TypeChampDescripteur&, const TypeChampDescripteur&) = default;
};
VN_RECORD(TypeChampDescripteur, VN_CHAMP(tag), VN_CHAMP(ident), VN_CHAMP(valeur), VN_CHAMP_TYPE(date, TTypeInfoDateTime));
// The journal hands it unchanged to whoever extracts the item's history.
using TypeDescripteurArticle = std::vector<TypeChampDescripteur>;
