#include "CommunProduits/Delegation/ReconnaissancePremiereConnexion.h"

#include <algorithm>

#include "CommunProduits/Parametres/TypesPartagesConsole.h"
#include "CommunProduits/Parametres/XMLUtils.h"
#include "CommunProduits/Serialisation/Serialisation.h"

namespace
{

constexpr const char* TextesModes[] = {"ChercherParIdentite", "ChercherParIdProduit", "DoubleAuth", "RefuserAcces"};
constexpr const char* TextesIntegrateurs[] = {"Aucun", "Kosmos"};
constexpr const char* ElementsAttributs[] = {"NomAttributLogin",    "NomAttributCategories",    "NomAttributNom",
                                             "NomAttributPrenom",   "NomAttributDateNaissance", "NomAttributCodePostal",
                                             "NomAttributIdProduit"};
// "Techinques" is the element's name in the documents servers keep.
constexpr const char* ElementsFiltres[] = {"FiltresInconnu",
                                           "FiltresProfesseurs",
                                           "FiltresEleves",
                                           "FiltresParents",
                                           "FiltresMaitresDeStage",
                                           "FiltresInspecteurs",
                                           "FiltresPersonnelsAdministratifs",
                                           "FiltresPersonnelsTechinques"};
constexpr const char* FiltresParDefaut[] = {
  "", "National_3", "National_1", "National_2", "", "National_7", "National_4;National_5;National_6", ""};

// The index of a text among ATextes compared exactly, or ADefaut.
template <size_t N>
size_t IndexTexte(const std::string& ATexte, const char* const (&ATextes)[N], size_t ADefaut)
{
  for (size_t i = 0; i < N; ++i)
    if (ATexte == ATextes[i])
      return i;
  return ADefaut;
}

}  // namespace

std::string NomAttributParDefaut(TypeAttributUtilisateur AAttribut)
{
  switch (AAttribut) {
    case auLogin: return Reconnaissance_RS_AttributLogin.Texte();
    case auCategories: return Reconnaissance_RS_AttributCategories.Texte();
    case auNom: return Reconnaissance_RS_AttributNom.Texte();
    case auPrenom: return Reconnaissance_RS_AttributPrenom.Texte();
    case auDateNaissance: return Reconnaissance_RS_AttributDateNaissance.Texte();
    case auCodePostal: return Reconnaissance_RS_AttributCodePostal.Texte();
    case auIdProduit: return Reconnaissance_RS_AttributIdProduit.Texte();
  }
  return std::string();
}

TypeFiltresCategories FiltresCategoriesParDefaut()
{
  TypeFiltresCategories LFiltres;
  for (size_t p = 0; p < NombreProfilsUtilisateur; ++p)
    LFiltres[p].Valeurs = DecouperListeSansDoublons(FiltresParDefaut[p]);
  return LFiltres;
}

TReconnaissancePremiereConnexion::TReconnaissancePremiereConnexion() : FFiltres(FiltresCategoriesParDefaut())
{
  for (size_t a = 0; a < NombreAttributsUtilisateur; ++a)
    FNomsAttributs[a] = NomAttributParDefaut(static_cast<TypeAttributUtilisateur>(a));
}

void TReconnaissancePremiereConnexion::SetNomsAttributs(const TypeNomsAttributs& ANoms)
{
  for (size_t a = 0; a < NombreAttributsUtilisateur; ++a)
    FNomsAttributs[a] = ANoms[a].empty() ? NomAttributParDefaut(static_cast<TypeAttributUtilisateur>(a)) : ANoms[a];
}

void TReconnaissancePremiereConnexion::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation)
{
  AFormateur->EcrireCardinal(FMode);
  for (const std::string& LNom : FNomsAttributs)
    AFormateur->EcrireChaine(LNom);
  for (const TypeFiltreValeursAttribut& LFiltre : FFiltres) {
    AFormateur->EcrireCompteNonSigne(static_cast<uint32_t>(LFiltre.Valeurs.size()));
    for (const std::string& LValeur : LFiltre.Valeurs)
      AFormateur->EcrireChaine(LValeur);
  }
  AFormateur->EcrireChaine(TextesIntegrateurs[FIntegrateur]);
}

void TReconnaissancePremiereConnexion::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation)
{
  uint32_t LMode = AFormateur->LireCardinal();
  // An ordinal out of the enumeration is read as the reading of an unknown text would be.
  FMode = LMode <= mpcRefuserAcces ? static_cast<TypeModePremiereConnexion>(LMode) : mpcChercherParIdentite;
  for (std::string& LNom : FNomsAttributs)
    LNom = AFormateur->LireChaine();
  for (TypeFiltreValeursAttribut& LFiltre : FFiltres) {
    uint32_t LNombre = AFormateur->LireCompteNonSigne();
    LFiltre.Valeurs.clear();
    // Each value read takes at least its length from the stream: a count beyond what remains
    // fails on reading, not on reserving.
    for (uint32_t i = 0; i < LNombre; ++i)
      LFiltre.Valeurs.push_back(AFormateur->LireChaine());
  }
  FIntegrateur = static_cast<TypeDestExportIdpIdProduit>(IndexTexte(AFormateur->LireChaine(), TextesIntegrateurs, DEIP_Aucun));
}

void TReconnaissancePremiereConnexion::EcrireXML(xmlNode* AParent)
{
  TXMLUtils::AjouterNoeudTexte(AParent, "ModePremiereConnexion", TextesModes[FMode]);
  for (size_t a = 0; a < NombreAttributsUtilisateur; ++a)
    TXMLUtils::AjouterNoeudTexte(AParent, ElementsAttributs[a], FNomsAttributs[a]);
  for (size_t p = 0; p < NombreProfilsUtilisateur; ++p) {
    xmlNode* LFiltre = TXMLUtils::AjouterNoeudFils(AParent, ElementsFiltres[p]);
    for (const std::string& LValeur : FFiltres[p].Valeurs)
      TXMLUtils::AjouterNoeudTexte(LFiltre, "Valeur", LValeur);
  }
  TXMLUtils::AjouterNoeudTexte(AParent, "IdentifiantIntegrateur", TextesIntegrateurs[FIntegrateur]);
}

void TReconnaissancePremiereConnexion::LireXML(xmlNode* AElement)
{
  FMode = static_cast<TypeModePremiereConnexion>(
    IndexTexte(TXMLUtils::ValeurTexte(AElement, "ModePremiereConnexion", ""), TextesModes, mpcChercherParIdentite));
  // An element written empty reads empty; only a missing one takes the default.
  for (size_t a = 0; a < NombreAttributsUtilisateur; ++a) {
    xmlNode* LNom = PremierElementFils(AElement, ElementsAttributs[a]);
    FNomsAttributs[a] = LNom ? ContenuTexte(LNom) : NomAttributParDefaut(static_cast<TypeAttributUtilisateur>(a));
  }
  for (size_t p = 0; p < NombreProfilsUtilisateur; ++p) {
    FFiltres[p].Valeurs.clear();
    for (xmlNode* LTexte : TXMLUtils::SelectionnerNoeuds(AElement, std::string(ElementsFiltres[p]) + "/Valeur/text()"))
      FFiltres[p].Valeurs.push_back(ContenuTexte(LTexte));
  }
  FIntegrateur = static_cast<TypeDestExportIdpIdProduit>(
    IndexTexte(TXMLUtils::ValeurTexte(AElement, "IdentifiantIntegrateur", ""), TextesIntegrateurs, DEIP_Aucun));
}

bool TReconnaissancePremiereConnexion::EstIdentique(IReconnaissancePremiereConnexion* AAutre)
{
  if (FMode != AAutre->GetModePremiereConnexion() || FIntegrateur != AAutre->GetIdentifiantIntegrateur() ||
      FNomsAttributs != AAutre->GetNomsAttributs())
    return false;
  TypeFiltresCategories LAutres = AAutre->GetFiltresCategories();
  for (size_t p = 0; p < NombreProfilsUtilisateur; ++p) {
    const std::vector<std::string>& LMiens = FFiltres[p].Valeurs;
    const std::vector<std::string>& LSiens = LAutres[p].Valeurs;
    if (LMiens.size() != LSiens.size())
      return false;
    for (const std::string& LValeur : LMiens)
      if (std::find(LSiens.begin(), LSiens.end(), LValeur) == LSiens.end())
        return false;
  }
  return true;
}

std::unique_ptr<TypeProfilsParCategorie> TReconnaissancePremiereConnexion::GetProfilsParCategorie()
{
  auto LProfils = std::make_unique<TypeProfilsParCategorie>();
  for (size_t p = 0; p < NombreProfilsUtilisateur; ++p)
    for (const std::string& LValeur : FFiltres[p].Valeurs)
      (*LProfils)[LValeur].Inclure(static_cast<TypeProfilUtilisateur>(p));
  return LProfils;
}

IPtr<IReconnaissancePremiereConnexion> CopierReconnaissance(IReconnaissancePremiereConnexion* ASource)
{
  IPtr<IReconnaissancePremiereConnexion> LCopie(Creer<TReconnaissancePremiereConnexion>());
  if (ASource) {
    LCopie->SetModePremiereConnexion(ASource->GetModePremiereConnexion());
    LCopie->SetNomsAttributs(ASource->GetNomsAttributs());
    LCopie->SetFiltresCategories(ASource->GetFiltresCategories());
    LCopie->SetIdentifiantIntegrateur(ASource->GetIdentifiantIntegrateur());
  }
  return LCopie;
}
