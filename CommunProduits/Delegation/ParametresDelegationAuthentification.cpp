/*
 * Keeps the settings shared by login delegations, whatever the protocol, and moves them between
 * memory, a binary form and an XML element. A protocol class calls these methods first, then
 * handles its own fields, so reading and writing must keep the same order. EcrireXML and LireXML
 * also pass the element to the decorations added beforehand, found again by their IID. Space names
 * depend on the accessor given at construction; without one, spaces are neither written nor read.
 * The factory at the end keeps one process-wide set of tables indexed by protocol, filled by its
 * setters until Liberer empties it.
 */
#include "CommunProduits/Delegation/ParametresDelegationAuthentification.h"

#include <array>
#include <cstring>

#include "CommunProduits/Chiffrement/Hachage.h"
#include "CommunProduits/Parametres/XMLUtils.h"
#include "Plateforme/Systeme/Format.h"
#include "Plateforme/Systeme/Exception.h"

namespace
{

// Splits on spaces and drops empty words, so leading, trailing or doubled spaces do no harm: " a
// b " gives "a" and "b". It reads back the lists AjouterMot builds.
std::vector<std::string> MotsSepares(const std::string& ATexte)
{
  std::vector<std::string> LMots;
  std::string LMot;
  for (char c : ATexte) {
    if (c == ' ') {
      if (!LMot.empty())
        LMots.push_back(std::move(LMot));
      // After the move the word's content is unspecified, so it is cleared before letters are
      // added again.
      LMot.clear();
    } else
      LMot += c;
  }
  // The last word has no space after it to push it out of the loop.
  if (!LMot.empty())
    LMots.push_back(std::move(LMot));
  return LMots;
}

// The space goes before each word but the first, so the list never starts or ends with one. A word
// must hold no space itself, or MotsSepares would read it back as two.
void AjouterMot(std::string& ATexte, const std::string& AMot)
{
  if (!ATexte.empty())
    ATexte += ' ';
  ATexte += AMot;
}

}  // namespace

// The same name gives the same identifier each time, which lets LireXML find a stable id for
// documents that hold none of their own. Renaming the delegation in such a document therefore
// changes its id.
TGUID IdentifiantDepuisNom(const std::string& ANom)
{
  std::vector<uint8_t> LEmpreinte = HacheMd5Chaine(ANom);
  TGUID LId;
  // The copy is made only when the digest fills a GUID exactly, so memcpy neither reads past the
  // digest nor leaves the GUID half written.
  if (LEmpreinte.size() == sizeof(TGUID))
    std::memcpy(&LId, LEmpreinte.data(), sizeof(TGUID));
  return LId;
}

TGUID GuidDepuisTexte(const std::string& ATexte)
{
  std::optional<TGUID> LGuid = TGUID::Lire(ATexte);
  if (!LGuid)
    throw EConvertError(Format(ParametresDelegation_RS_GuidIncorrect_S, {ATexte}));
  return *LGuid;
}

TParametresDelegationAuthentification::TParametresDelegationAuthentification(IPtr<IAccesseurEspacesModesDeLogin> AAccesseur, bool ALiberer)
    : TObjetInterfacableExtensible(ALiberer), FAccesseur(std::move(AAccesseur))
{}

// The cast relies on the class being declared with TypeMeta set to TClasseDeclarable, as the
// header does.
IPtr<IMetaInfoClasse> TParametresDelegationAuthentification::GetMetaInfoClasse()
{
  return static_cast<const TClasseDeclarable*>(ClassType())->DeclarerMetaInfoClasse();
}

// The binary form carries only these five values, with no field names: Deserialiser must read them
// in this exact order. The active flag, spaces, modes and decorations are not part of it.
void TParametresDelegationAuthentification::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation)
{
  AFormateur->EcrireCardinal(FProtocole);
  AFormateur->EcrireGuid(FId);
  AFormateur->EcrireChaine(FNom);
  AFormateur->EcrireGuid(FIdSourceIdentifiant);
  // The getter is used rather than the field, so an id that is stored but not in use travels as an
  // empty text. The XML form, in contrast, keeps both the id and its state.
  AFormateur->EcrireChaine(GetEntityIdForce());
}

void TParametresDelegationAuthentification::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation)
{
  uint32_t LProtocole = AFormateur->LireCardinal();
  // An ordinal that names no protocol is no delegation this console knows.
  FProtocole = LProtocole <= daOidc ? static_cast<TypeDelegationAuthentification>(LProtocole) : daAucune;
  FId = AFormateur->LireGuid();
  FNom = AFormateur->LireChaine();
  FIdSourceIdentifiant = AFormateur->LireGuid();
  SetEntityIdForce(AFormateur->LireChaine());
}

// With "A" stored, giving "B" keeps "A" and answers true; giving "" keeps "A" but puts it out of
// use, so GetEntityIdForce then returns an empty text.
bool TParametresDelegationAuthentification::SetEntityIdForce(const std::string& AEntityId)
{
  if (FEntityIdForce.empty())
    FEntityIdForce = AEntityId;
  FEntityIdForceActif = !AEntityId.empty();
  return FEntityIdForceActif;
}

// The IID is remembered beside the container because EcrireXML and LireXML walk this list, in
// order of addition, to reach the decorations.
void TParametresDelegationAuthentification::AjouterDecoration(const TGUID& AIID, const IPtr<IInterface>& ADecoration)
{
  IPtr<IAvecConteneur> LDecoration;
  if (!Supports(ADecoration, LDecoration))
    return;
  AjouterInterfaceDeleguee(AIID, LDecoration);
  FIIDsDecorations.push_back(AIID);
}

IDecorationParametresDelegationAuthentification* TParametresDelegationAuthentification::Decoration(const TGUID& AIID)
{
  // The interface under the IID is the decoration's own (its object is this delegation's
  // companion, whose queries come back here): its type is asked of it, not of the object.
  void* LInterface = nullptr;
  if (!ChercherInterface(AIID, &LInterface) || !LInterface)
    return nullptr;
  // The local pointer is gone on return, so the raw pointer handed back is good only while the
  // delegation holds the decoration.
  IPtr<IInterface> LTrouvee = IPtr<IInterface>::Adopter(static_cast<IInterface*>(LInterface));
  return dynamic_cast<IDecorationParametresDelegationAuthentification*>(LTrouvee.get());
}

// The short form has the protocol, id, name, active flag, spaces and modes, all as attributes; the
// complete form adds child nodes and the decorations.
void TParametresDelegationAuthentification::EcrireXML(xmlNode* AElement, bool AComplet)
{
  TXMLUtils::AffecterAttribut(AElement, "Protocole", NomValeurDelegation(FProtocole));
  TXMLUtils::AffecterAttribut(AElement, "Id", FId.Texte());
  TXMLUtils::AffecterAttribut(AElement, "Nom", FNom);
  if (AComplet) {
    TXMLUtils::AjouterNoeudTexte(AElement, "IdSourceIdentifiant", FIdSourceIdentifiant.Texte());
    // The stored id is written even when out of use, with its state in "Actif", so that reading
    // the document back does not lose it.
    if (!FEntityIdForce.empty()) {
      xmlNode* LEntityId = TXMLUtils::AjouterNoeudTexte(AElement, "EntityIdForce", FEntityIdForce);
      TXMLUtils::AffecterAttribut(LEntityId, "Actif", FEntityIdForceActif ? "true" : "false");
    }
  }
  // Written only when true: LireXML takes a missing attribute as false.
  if (FActif)
    TXMLUtils::AffecterAttribut(AElement, "Actif", "true");
  EcrireEspacesEtModes(AElement);
  if (AComplet)
    for (const TGUID& LIID : FIIDsDecorations) {
      if (IDecorationParametresDelegationAuthentification* LDecoration = Decoration(LIID))
        LDecoration->EcrireXML(AElement);
    }
}

void TParametresDelegationAuthentification::EcrireEspacesEtModes(xmlNode* AElement)
{
  if (FAccesseur) {
    std::string LEspaces;
    // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would never
    // end.
    for (int e = 0; e <= 255; ++e)
      if (FEspaces.Contient(static_cast<uint8_t>(e)))
        AjouterMot(LEspaces, FAccesseur->GetNomEspace(static_cast<uint8_t>(e)));
    if (!LEspaces.empty())
      TXMLUtils::AffecterAttribut(AElement, "Espaces", LEspaces);
  }
  std::string LModes;
  // The bounds are the first and last modes saved; a mode added outside them would not be written.
  for (int m = ML_ModeAdministratif; m <= ML_VieScolaire; ++m)
    if (FModesDeLogin.Contient(static_cast<TypeModeDeLogin>(m)))
      AjouterMot(LModes, NomValeurDelegation(static_cast<TypeModeDeLogin>(m)));
  if (!LModes.empty())
    TXMLUtils::AffecterAttribut(AElement, "Modes", LModes);
}

bool TParametresDelegationAuthentification::LireXML(xmlNode* AElement, int32_t AVersion)
{
  TypeDelegationAuthentification LProtocole = daAucune;
  // An unknown protocol stops the reading here with daAucune set, which is what a derived LireXML
  // checks before reading its own fields.
  if (!ValeurDeNomDelegation(TXMLUtils::ValeurAttribut(AElement, "Protocole"), LProtocole)) {
    FProtocole = daAucune;
    return false;
  }
  FProtocole = LProtocole;
  // A malformed id raises EConvertError, and at that point only the protocol has been replaced.
  TGUID LId = GuidDepuisTexte(TXMLUtils::ValeurAttribut(AElement, "Id"));
  // In version 2 the "Id" attribute names the identifier source, and the delegation's own id is
  // derived from its name.
  if (AVersion == 2)
    FIdSourceIdentifiant = LId;
  else
    FId = LId;
  FNom = TXMLUtils::ValeurAttribut(AElement, "Nom");
  // Must come after FNom is read, since the id is computed from it.
  if (AVersion == 2)
    FId = IdentifiantDepuisNom(FNom);
  xmlNode* LEntityId = TXMLUtils::SelectionnerNoeud(AElement, "EntityIdForce");
  // Assigned directly, because SetEntityIdForce would keep an id already stored.
  FEntityIdForce = LEntityId ? ContenuTexte(LEntityId) : std::string();
  // The default when "Actif" is missing: a non-empty id is in use. With "X" and no attribute the
  // id is in use; with "X" and "false" it is stored only.
  FEntityIdForceActif = !FEntityIdForce.empty();
  if (LEntityId)
    FEntityIdForceActif = TXMLUtils::ValeurAttributBool(LEntityId, "Actif", FEntityIdForceActif);
  // Version 2 has its source set above, and its active flag is left to the protocol class.
  if (AVersion > 2) {
    std::string LSource = TXMLUtils::ValeurTexte(AElement, "IdSourceIdentifiant", "");
    if (!LSource.empty())
      FIdSourceIdentifiant = GuidDepuisTexte(LSource);
    FActif = TXMLUtils::ValeurAttributBool(AElement, "Actif", false);
  }
  LireEspacesEtModes(AElement);
  // Only decorations added before this call get to read the element.
  for (const TGUID& LIID : FIIDsDecorations) {
    if (IDecorationParametresDelegationAuthentification* LDecoration = Decoration(LIID))
      LDecoration->LireXML(AElement);
  }
  return false;
}

void TParametresDelegationAuthentification::LireEspacesEtModes(xmlNode* AElement)
{
  if (FAccesseur)
    for (const std::string& LNom : MotsSepares(TXMLUtils::ValeurAttribut(AElement, "Espaces"))) {
      // The try stands inside the loop so that one unknown name costs only itself.
      try {
        FEspaces.Inclure(FAccesseur->GetOrdinalEspace(LNom));
      } catch (const Exception&) {
        // A space the server no longer has: the others stay.
      }
    }
  for (const std::string& LNom : MotsSepares(TXMLUtils::ValeurAttribut(AElement, "Modes"))) {
    TypeModeDeLogin LMode;
    // A name that matches no mode is skipped without an error.
    if (ValeurDeNomDelegation(LNom, LMode))
      FModesDeLogin.Inclure(LMode);
  }
}

// Comparing two protocols raises instead of answering false. Derived classes call this first to
// get that check, then compare their own fields.
bool TParametresDelegationAuthentification::EstIdentique(IParametresDelegationAuthentification* AAutre)
{
  TypeDelegationAuthentification LAutre = AAutre->GetProtocole();
  if (LAutre != FProtocole)
    throw Exception(Format(ParametresDelegation_RS_ProtocoleIncorrect_SS, {NomValeurDelegation(FProtocole), NomValeurDelegation(LAutre)}));
  return true;
}

bool TParametresDelegationAuthentification::EstMemeServeur(IParametresDelegationAuthentification* AAutre)
{
  return AAutre->GetProtocole() == FProtocole;
}

// Only the forced id is shared by all protocols and copied here; id, name and source stay those of
// the target. An id already stored in the target is kept, as SetEntityIdForce does.
void TParametresDelegationAuthentification::CopierParametres(IParametresDelegationAuthentification* AAutre)
{
  SetEntityIdForce(AAutre->GetEntityIdForce());
}

void TParametresDelegationAuthentification::Initialiser(const TGUID& AId, const std::string& ANom, const TGUID& AIdSourceIdentifiant)
{
  FId = AId;
  FNom = ANom;
  FIdSourceIdentifiant = AIdSourceIdentifiant;
}

namespace
{

// Each array has one slot per ordinal up to daOidc, so the protocol is the index. A protocol added
// after daOidc needs these sizes and the bound checks below changed together.
struct TTablesFabrique
{
  std::array<IPtr<IInstanciateurDelegationAuthentification>, daOidc + 1> Delegations;
  std::array<IPtr<IInstanciateurParametresDelegationAuthentification>, daOidc + 1> Parametres;
  std::array<IPtr<IInstanciateurClientAuthentification>, daOidc + 1> ClientsLourds;
  std::array<IPtr<IInstanciateurClientAuthentification>, daOidc + 1> ClientsLegers;
  std::array<IPtr<IAccesseurEspacesModesDeLogin>, daOidc + 1> Accesseurs;
};

TTablesFabrique& Tables()
{
  // Built on first use, so a setter may be called during static initialisation in any order.
  static TTablesFabrique LTables;
  return LTables;
}

}  // namespace

IPtr<IParametresDelegationAuthentification>
TFabriqueDelegationAuthentification::InstancierParametres(TypeDelegationAuthentification AProtocole, const TGUID& AId,
                                                          const std::string& ANom, const TGUID& AIdSourceIdentifiant)
{
  // The bound is tested first because operator[] does not check its index. A protocol out of range
  // or without an instanciator gives nil, so the caller must test the result.
  if (AProtocole > daOidc || !Tables().Parametres[AProtocole])
    return nullptr;
  return Tables().Parametres[AProtocole]->Instancier(AId, ANom, AIdSourceIdentifiant);
}

void TFabriqueDelegationAuthentification::SetInstanciateurDelegation(TypeDelegationAuthentification AProtocole,
                                                                     IPtr<IInstanciateurDelegationAuthentification> AInstanciateur)
{
  // The setters use at(), which throws std::out_of_range for a protocol beyond daOidc, where the
  // readers answer nil. A second registration replaces the first.
  Tables().Delegations.at(AProtocole) = std::move(AInstanciateur);
}

void TFabriqueDelegationAuthentification::SetInstanciateurParametres(
  TypeDelegationAuthentification AProtocole, IPtr<IInstanciateurParametresDelegationAuthentification> AInstanciateur)
{
  Tables().Parametres.at(AProtocole) = std::move(AInstanciateur);
}

void TFabriqueDelegationAuthentification::SetInstanciateurClientLourd(TypeDelegationAuthentification AProtocole,
                                                                      IPtr<IInstanciateurClientAuthentification> AInstanciateur)
{
  Tables().ClientsLourds.at(AProtocole) = std::move(AInstanciateur);
}

void TFabriqueDelegationAuthentification::SetInstanciateurClientLeger(TypeDelegationAuthentification AProtocole,
                                                                      IPtr<IInstanciateurClientAuthentification> AInstanciateur)
{
  Tables().ClientsLegers.at(AProtocole) = std::move(AInstanciateur);
}

void TFabriqueDelegationAuthentification::SetAccesseurEspaces(TypeDelegationAuthentification AProtocole,
                                                              IPtr<IAccesseurEspacesModesDeLogin> AAccesseur)
{
  Tables().Accesseurs.at(AProtocole) = std::move(AAccesseur);
}

IPtr<IAccesseurEspacesModesDeLogin> TFabriqueDelegationAuthentification::GetAccesseurEspaces(TypeDelegationAuthentification AProtocole)
{
  return AProtocole <= daOidc ? Tables().Accesseurs[AProtocole] : nullptr;
}

// Assigning empty tables drops the references they held; later reads give nil until something is
// registered again.
void TFabriqueDelegationAuthentification::Liberer() { Tables() = TTablesFabrique(); }
