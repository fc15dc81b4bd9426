#pragma once
// The page table of a managed server, as data: the servers describe their tabs (key, caption,
// icon, which page of the main window and with what arguments), and the page engine of the main
// window, which implements IConstructeurPagesServeurAdministre and registers it in the extension
// registry at start-up, makes the tabs and their page instanciators. Without a registered
// builder (no main window) a server has no page collection.
//
//   IPtr<IConstructeurPagesServeurAdministre> LConstructeur =
//     TSingletonDictionnaireExtensions::Get<IConstructeurPagesServeurAdministre>(true);
//   if (LConstructeur)
//     LCollection = LConstructeur->CreerCollectionAffichage(LServeur, LLignes);

#include <cstdint>
#include <string>
#include <vector>

#include "AdminServeur/Serveurs/I_CollectionAffichage.h"
#include "CommunProduits/Parametres/TypesPartagesConsole.h"

class TGestionServeurAdministreServeurHalvec;

// The pages of the main window that a server's tab can open, each with the arguments it takes
// beside the server (the builder reads the HTTP sessions, the wait service, the form manager
// and the image cache from the server).
enum TypePageServeurAdministre : uint8_t {
  psaUtilisateursConnectes,  // the server and the family's application column
  psaSauvegardeEtArchivage,  // the server, Options
  psaParametresPublication,  // the server
  psaDelegationAuthentification,  // the server, wait service, form manager, image cache, ModesLogin, Explication, Consigne
  psaParametresSecurite,  // the server, HTTP sessions, wait service, Options, IdentifiantFiche
  psaConfigurationEnvoiEmail,  // the server, HTTP sessions, wait service
  psaConfigurationMiseAJour,  // the server
  psaJournalDesEvenements,  // the server, HTTP sessions, wait service, NumeroJournal
  psaAdministrationADistance,  // the server
};

// Which page instanciator a tab gets, and its own arguments.
struct TypeInstanciateurPageServeurAdministre
{
  TypePageServeurAdministre Page = psaUtilisateursConnectes;
  // The option word of the backup page or of the security page (their meaning is theirs).
  int32_t Options = 0;
  // The form of the security page.
  std::string IdentifiantFiche;
  // The journal the journal page shows.
  int32_t NumeroJournal = 0;
  // The delegation page: the login modes it offers, in order, and its two texts.
  std::vector<TypeModeDeLogin> ModesLogin;
  std::string Explication;
  std::string Consigne;
};

struct TypeLignePageServeurAdministre
{
  std::string Cle;
  std::string Libelle;
  std::string NomIcone;
  TypeInstanciateurPageServeurAdministre Instanciateur;
};

struct IConstructeurPagesServeurAdministre : IInterface
{
  VN_IID(IConstructeurPagesServeurAdministre, "{BAB59D5A-CBEF-4D59-9D00-57544D79B2AC}");
  // A new collection with one tab per row, in the rows' order; no tab is current yet.
  virtual IPtr<ICollectionAffichage> CreerCollectionAffichage(TGestionServeurAdministreServeurHalvec* AServeur,
                                                              const std::vector<TypeLignePageServeurAdministre>& ALignes) = 0;
};
