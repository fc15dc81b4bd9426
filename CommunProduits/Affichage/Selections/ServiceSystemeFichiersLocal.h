#pragma once
// The file system service of this machine, answering at once: the chooser dialog browses the
// local disks through it as it browses a server's. Disks are the root, the home folder and the
// mounted file systems under /media and /mnt; paths use "/"; nothing is shared from here.

#include <string>

#include "CommunProduits/Affichage/Selections/AdaptateurExplorateurADistance.h"
#include "CommunProduits/Affichage/Selections/DialogueFichiers.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Parametres/ContratsServeursAdministres.h"

VN_RESOURCESTRING(ServiceFichiersLocal_RS_PartagesNonGeres, "Les partages ne sont pas déclarés depuis ce poste");
VN_RESOURCESTRING(ServiceFichiersLocal_RS_NomDossierInvalide_S, "Nom de dossier invalide : %s");
VN_RESOURCESTRING(ServiceFichiersLocal_RS_Echec_SS, "%s : %s");
VN_RESOURCESTRING(ServiceFichiersLocal_RS_Dossier, "Dossier personnel");
VN_RESOURCESTRING(ServiceFichiersLocal_RS_Racine, "Racine");

class TServiceSystemeFichiersLocal : public TObjetInterfacable,
                                     public IServiceSystemeFichiersADistance,
                                     public ISeparateurCheminsSystemeFichiers
{
  VN_CLASSE(TServiceSystemeFichiersLocal, TObjetInterfacable, IServiceSystemeFichiersADistance, ISeparateurCheminsSystemeFichiers)
public:
  char SeparateurChemins() override { return '/'; }
  void EnregistrementCible(const std::string&, IPtr<ICallbackWorkerServiceSystemeFichiersADistance>) override {}
  void GetInfosServeur(const std::string& ACible, IPtr<ICallbackInfoServeur> ACallback, IPtr<ICallbackStatutOperation> AStatut) override;
  void GetPartageMemorises(const std::string& ACible, IPtr<ICallbackPartageMemorises> ACallback,
                           IPtr<ICallbackStatutOperation> AStatut) override;
  void TestAccesChemin(const std::string& ACible, const std::string& AChemin, bool ACheminEstUnFichier, bool AVerifierDroitEcrire,
                       IPtr<ICallbackAccesChemin> ACallback, IPtr<ICallbackStatutOperation> AStatut) override;
  void GetRepertoiresFils(const std::string& ACible, const std::string& ARepertoirePere, bool AFichiersCaches,
                          IPtr<ICallbackListeRepertoire> ACallback, IPtr<ICallbackStatutOperation> AStatut) override;
  void GetRepertoiresEtFichiers(const std::string& ACible, const std::string& ARepertoirePere, const std::vector<std::string>& AFiltres,
                                bool AFichiersCaches, IPtr<ICallbackListeRepertoiresEtFichiers> ACallback,
                                IPtr<ICallbackStatutOperation> AStatut) override;
  void CreerDossier(const std::string& ACible, const std::string& ADossierPere, const std::string& ANouveauRepertoire,
                    IPtr<ICallbackStatutOperation> AStatut) override;
  void RenommerDossier(const std::string& ACible, const std::string& ADossierPere, const std::string& AAncienNom,
                       const std::string& ANouveauNom, IPtr<ICallbackStatutOperation> AStatut) override;
  void EditerPartage(const std::string& ACible, const std::string& ANomPartage, bool APartage,
                     IPtr<ICallbackStatutOperation> AStatut) override;
  void RecupererContenuFichier(const std::string& ACible, const std::string& AChemin, IPtr<ICallbackContenuFichier> ACallback,
                               IPtr<ICallbackStatutOperation> AStatut) override;
  void EnregistrerContenuFichier(const std::string& ACible, const std::string& AChemin, const std::vector<uint8_t>& AContenu,
                                 IPtr<ICallbackStatutOperation> AStatut) override;
};

// The window of TVnDialogueFichiers: the chooser dialog over this machine's file system.
class TDialoguesFichiersLocaux : public TObjetInterfacable, public IDialoguesFichiersLocaux
{
  VN_CLASSE(TDialoguesFichiersLocaux, TObjetInterfacable, IDialoguesFichiersLocaux)
public:
  bool Executer(const TypeDemandeDialogueFichiers& ADemande, std::vector<std::string>& AChoix) override;
};

// The chooser dialogs of this machine and of the servers' disks, with the explorer they host, in
// the extension registry.
void InscrireDialoguesFichiers();
void DesinscrireDialoguesFichiers();
