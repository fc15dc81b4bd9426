#pragma once
// The identity card that the managed server keeps beside each database file (the base in service,
// its backups and archives), handed to the console as XML text.
//
//   IPtr<TCarteIdentiteHlv> LCarte(Creer<TCarteIdentiteHlv>(false, true));
//   LCarte->LireXML(LTexteRecu);                 // raises; the fields read before stay read
//   int32_t LEleves = LCarte->Nombre(NCI_Eleves);  // -1: the card does not carry it
//
// The root is CARTEIDENTITE, every value the text of a child element found by name. The
// customer reference travels in the hexadecimal stored form of an obfuscated login unless the
// card is read or written in clear.

#include <array>
#include <cstdint>
#include <string>

#include "AdminServeur/Application/I_FournisseurDonneesQuantitativesBaseHlv.h"
#include "CommunProduits/Serialisation/ObjetSerialisable.h"
#include "CommunProduits/Serialisation/ParametresTypes.h"
#include "Plateforme/Systeme/ChaineRessource.h"
#include "Plateforme/Systeme/DateHeure.h"
#include "Plateforme/Xml/Xml.h"

VN_RESOURCESTRING(CarteIdentite_RS_ErreurLectureXml, "Erreur Lecture Carte identite XML");
VN_RESOURCESTRING(CarteIdentite_RS_NoeudRacineInvalide, "Noeud racine invalide");

inline constexpr const char* CRacineCarteIdentite = "CARTEIDENTITE";
// What the writer always puts in VERSION, and what a card without one reads as.
inline constexpr const char* CVersionCarteIdentite = "Millesime2018";
// The card's word for an absent text; the list of backups tests for it.
inline constexpr const char* CAucuneValeurCarteIdentite = "AUCUNEVALEUR";

// The counts of the family variant, in the order in which they are stored, written and read.
VN_ENUMERATION(TypeNombreCarteIdentite, NCI_Matieres, NCI_Profs, NCI_Classes, NCI_Parties, NCI_Groupes, NCI_Salles, NCI_Sites, NCI_Eleves,
               NCI_Responsables, NCI_Personnels, NCI_Cours, NCI_CoursPlaces, NCI_CoursNonPlaces, NCI_CoursEnEchec, NCI_Conseils,
               NCI_Rencontres, NCI_AbsencesRessources, NCI_Mefs, NCI_ServicesPrevisionnels, NCI_Devoirs, NCI_Evaluations,
               NCI_AbsencesEleves, NCI_Notes, NCI_Appreciations, NCI_DocumentsJoints, NCI_AnciensEleves, NCI_Sanctions, NCI_Retards,
               NCI_Suivis, NCI_Punitions, NCI_CahiersDeTextes, NCI_Amenagements, NCI_ResultatsEvaluations);
inline constexpr size_t CNombreNombresCarteIdentite = static_cast<size_t>(NCI_ResultatsEvaluations) + 1;

// The element that carries a count.
const char* ElementNombreCarteIdentite(TypeNombreCarteIdentite ANombre);
// The 22 counts that the list of backups shows, in card order.
inline constexpr std::array<TypeNombreCarteIdentite, 22> CNombresAffichesCarteIdentite = {NCI_Matieres,       NCI_Profs,
                                                                                          NCI_Classes,        NCI_Parties,
                                                                                          NCI_Groupes,        NCI_Salles,
                                                                                          NCI_Sites,          NCI_Eleves,
                                                                                          NCI_Responsables,   NCI_Personnels,
                                                                                          NCI_Cours,          NCI_Conseils,
                                                                                          NCI_Rencontres,     NCI_AbsencesRessources,
                                                                                          NCI_Mefs,           NCI_ServicesPrevisionnels,
                                                                                          NCI_Devoirs,        NCI_Evaluations,
                                                                                          NCI_AbsencesEleves, NCI_Notes,
                                                                                          NCI_Appreciations,  NCI_ResultatsEvaluations};

// "yyyy-mm-dd hh:nn:ss"; 0 for a text that does not read so.
TDateTime LireDateCarteIdentite(const std::string& ATexte);
// "-" for -1, the decimal text otherwise.
std::string TexteNombreCarteIdentite(int32_t ANombre);

class TCarteIdentiteCP : public TObjetSerialisable, public IFSElements
{
  VN_CLASSE(TCarteIdentiteCP, TObjetSerialisable, IFSElements)
public:
  // The card made by its class name reads and writes the reference obfuscated.
  explicit TCarteIdentiteCP(bool ALiberer = true) : TObjetSerialisable(ALiberer) {}
  TCarteIdentiteCP(bool AEnClair, bool ALiberer) : TObjetSerialisable(ALiberer), FEnClair(AEnClair) {}

  bool GetEnClair() const { return FEnClair; }
  const std::string& GetVersion() const { return FVersion; }
  const std::string& GetReferenceClient() const { return FReferenceClient; }
  void SetReferenceClient(const std::string& A) { FReferenceClient = A; }
  TDateTime GetDateConstruction() const { return FDateConstruction; }
  void SetDateConstruction(TDateTime A) { FDateConstruction = A; }
  TDateTime GetDateEcriture() const { return FDateEcriture; }
  void SetDateEcriture(TDateTime A) { FDateEcriture = A; }
  const std::string& GetNomBaseOriginal() const { return FNomBaseOriginal; }
  void SetNomBaseOriginal(const std::string& A) { FNomBaseOriginal = A; }

  // An empty text changes nothing. Raises on text that is not XML, on another root, and on a
  // value that does not convert; what was read before the failure stays.
  void LireXML(const std::string& ATexte);
  void LireRacine(const TDocumentXml& ADocument);
  virtual void LireNoeud(const xmlNode* ARacine);

  // The card as the section CARTEIDENTITE of the formatter, one section per element.
  void EcrireCarte(IFormatter* AFormateur);
  virtual void EcrireElements(IFormatter* AFormateur);

  void SerialiserElements(IFormatter* AFormateur, TypeClasseFormatSerialisation) override { EcrireCarte(AFormateur); }
  // A card is only ever read from its XML text.
  void DeserialiserElements(IFormatter*, TypeClasseFormatSerialisation) override {}

  static std::string TexteNombre(int32_t ANombre) { return TexteNombreCarteIdentite(ANombre); }

private:
  bool FEnClair = false;
  std::string FVersion;
  std::string FReferenceClient;
  TDateTime FDateConstruction = 0;
  TDateTime FDateEcriture = 0;
  std::string FNomBaseOriginal;
};

class TCarteIdentiteHlv : public TCarteIdentiteCP, public IFournisseurDonneesQuantitativesBaseHlv
{
  VN_CLASSE(TCarteIdentiteHlv, TCarteIdentiteCP, IFournisseurDonneesQuantitativesBaseHlv)
public:
  explicit TCarteIdentiteHlv(bool ALiberer = true) : TCarteIdentiteCP(ALiberer) {}
  TCarteIdentiteHlv(bool AEnClair, bool ALiberer) : TCarteIdentiteCP(AEnClair, ALiberer) {}

  int32_t Nombre(TypeNombreCarteIdentite A) const { return FNombres[static_cast<size_t>(A)]; }
  void SetNombre(TypeNombreCarteIdentite A, int32_t AValeur) { FNombres[static_cast<size_t>(A)] = AValeur; }
  std::string TexteNombre(TypeNombreCarteIdentite A) const { return TexteNombreCarteIdentite(Nombre(A)); }

  void LireNoeud(const xmlNode* ARacine) override;
  void EcrireElements(IFormatter* AFormateur) override;

  // The count behind a quantitative-data category: 0 for the categories a card never counts,
  // -1 for the rooms and the alerts, which it does not answer.
  int32_t ValeurDonnee(TypeDonneeQuantitativeBaseHlv ADonnee) const;
  int32_t GetDonneeQuantitative(TypeDonneeQuantitativeBaseHlv ADonnee) override { return ValeurDonnee(ADonnee); }

private:
  std::array<int32_t, CNombreNombresCarteIdentite> FNombres{};
};
