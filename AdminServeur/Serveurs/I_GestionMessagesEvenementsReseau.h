#pragma once
// The service that shows the user the messages of network events (lost connection, session closed
// by the server, connection test passed), and the contracts it stands on: the reconnection
// episodes of the communication layer, the network diagnosis and the message boxes.

#include <cstdint>
#include <string>

#include "CommunProduits/Fondation/DictionnaireObjetParClasse.h"
#include "Plateforme/Rtti/Rtti.h"
#include "Plateforme/Systeme/DateHeure.h"
#include "Plateforme/Systeme/Ensemble.h"
#include "Plateforme/Systeme/Interface.h"

VN_ENUMERATION(TypeGenreMessageReseau, GM_Deconnexion, GM_Delogin, GM_ReussiteTestConnexion);

VN_ENUMERATION(TypeOptionMessageReseau, omrAvecBoutonDiagReseau, omrFormatHTML);
using TypeOptionsMessageReseau = TEnsemble<TypeOptionMessageReseau>;

struct TypeInfosMessageReseau
{
  TDateTime Date = 0;
  std::string AdresseIpServeur;
  uint16_t PortTCPServeur = 0;
  std::string StrMessage;
  std::string StrTitre;
  TypeOptionsMessageReseau Options;
};

struct IGestionMessagesEvenementsReseau : IInterface
{
  VN_IID(IGestionMessagesEvenementsReseau, "{6B0F3D52-2A4E-4C1B-9E37-5D8C1A7F0B64}");
  // Shows the oldest queued message of that kind, as a box that closes itself when forced.
  virtual void AfficherMessageReseau(TypeGenreMessageReseau AGenre, bool AForcerAvecDelai) = 0;
  virtual void AjouterMessageReseau(TypeGenreMessageReseau AGenre, const std::string& AAdresseServeur, uint16_t APortTCPServeur,
                                    const std::string& AMessage, const std::string& ATitre, const TypeOptionsMessageReseau& AOptions) = 0;
  // Kept for the peers that call it; this console's service always answers false.
  virtual bool TraitementParticulierMessagesReseau() = 0;
};

// ---------------------------------------------------------------------------------------------
// Reconnection episodes, as the communication layer reports them.

VN_ENUMERATION(TypeRaisonSortieModeRetablissementConnexion, RSMRC_Connecte, RSMRC_ReconnexionImpossible, RSMRC_AbandonUtilisateur);

// One episode: what the parties of the episode attach to it, freed with it.
struct IInfosRetablissementConnexion : IInterface
{
  VN_IID(IInfosRetablissementConnexion, "{0D6E7A91-5C3B-4F28-B1A4-93E2C7D85F10}");
  virtual TDictionnaireObjetParClasse* GetDictionnaire() = 0;
};

struct IAbonneGestionRetablissementConnexion : IInterface
{
  VN_IID(IAbonneGestionRetablissementConnexion, "{A47C2E18-9B3D-4E65-8F01-2C6D5B7E9A33}");
  virtual void SurEntreeModeRetablissementConnexion(const IPtr<IInfosRetablissementConnexion>& AInfosRetablissementConnexion,
                                                    int32_t ANbMaxSecondes) = 0;
  virtual void SurSortieModeRetablissementConnexion(TypeRaisonSortieModeRetablissementConnexion ARaison,
                                                    const IPtr<IInfosRetablissementConnexion>& AInfosRetablissementConnexion) = 0;
};

// The source of the notifications (the communication layer's multicast invoker).
struct ISourceRetablissementConnexion : IInterface
{
  VN_IID(ISourceRetablissementConnexion, "{58E1B0C4-7D29-4A6F-A3C5-E0F4196B2D87}");
  virtual void Abonner(const IPtr<IAbonneGestionRetablissementConnexion>& AAbonne) = 0;
  virtual void Desabonner(const IPtr<IAbonneGestionRetablissementConnexion>& AAbonne) = 0;
};

// ---------------------------------------------------------------------------------------------
// What the service asks of its neighbours.

struct IDiagnostiqueurReseau : IInterface
{
  VN_IID(IDiagnostiqueurReseau, "{C3A9F5E2-1B7D-4C84-9E60-7F2B8D4A1C95}");
  virtual void LancerDiagnostic() = 0;
};

// The three boxes of network messages, as the skinned message service shows them.
struct IBoitesMessagesReseau : IInterface
{
  VN_IID(IBoitesMessagesReseau, "{9F4D2B67-E3A1-4C08-B5D2-6A1E7C3F8B40}");
  // A warning box with a close button that closes itself after ADelaiMs.
  virtual void AfficherMessageAvecDelai(const std::string& ATexte, const std::string& ATitre, int32_t ADelaiMs, bool AHtml) = 0;
  // The information box with one more button (ALibelleBouton, named ANomBouton) that closes it
  // with OK; true when that button closed it.
  virtual bool AfficherInformationAvecBouton(const std::string& ATitre, const std::string& ATexte, bool AHtml,
                                             const std::string& ALibelleBouton, const std::string& ANomBouton) = 0;
  virtual void AfficherAvertissementAvecTitre(const std::string& ATexte, const std::string& ATitre, bool AHtml) = 0;
};
