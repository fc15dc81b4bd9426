#pragma once
// The pieces of the backup and archive settings that are not a screen: the texts of the annex
// files an archive carries, the six backup frequencies of the settings' combo box and their
// conversions, and the choice of an archive file together with its annex files.
//
//   TypeFichiersAnnexesArchives LChoisis;
//   std::string LNom = "Lycee(bvn).archs";
//   if (ChoisirFichierArchiveAvecAnnexes(LNom, {FAA_Photos, FAA_QCM}, LChoisis, LFiltres, ".archs", "", "Archiver sous", {}, this)) ...
//
// Main thread only.

#include <cstdint>
#include <string>

#include "AdminServeur/Serveurs/I_DialoguesFichiersBase.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Parametres/Types_FichiersServeur.h"
#include "Plateforme/Systeme/ChaineRessource.h"

class TComponent;
class TVnComboBox;

VN_RESOURCESTRING(UtilitaireParametresSauvegarde_RS_Photos, "Photos");
VN_RESOURCESTRING(UtilitaireParametresSauvegarde_RS_LettreType, "Modèles de documents");
VN_RESOURCESTRING(UtilitaireParametresSauvegarde_RS_CourriersArchives, "Courriers archivés");
VN_RESOURCESTRING(UtilitaireParametresSauvegarde_RS_EnvoiDocument, "Historique des documents envoyés");
VN_RESOURCESTRING(UtilitaireParametresSauvegarde_RS_DocumentsJoints, "Documents joints");
VN_RESOURCESTRING(UtilitaireParametresSauvegarde_RS_JournalEvt, "Journal d'événements");
VN_RESOURCESTRING(UtilitaireParametresSauvegarde_RS_FichierProfils, "Fichier des profils");
VN_RESOURCESTRING(UtilitaireParametresSauvegarde_RS_QCM, "QCM");
VN_RESOURCESTRING(UtilitaireParametresSauvegarde_RS_BaseEnMemoireDirecte, "Base en mémoire directe");
VN_RESOURCESTRING(UtilitaireParametresSauvegarde_RS_FormatImp, "Modèles d'impression");
VN_RESOURCESTRING(UtilitaireParametresSauvegarde_RS_SignatureEmail, "Signatures des courriels");
VN_RESOURCESTRING(UtilitaireParametresSauvegarde_RS_JournalOperations, "Journal des opérations");
VN_RESOURCESTRING(UtilitaireParametresSauvegarde_RS_FormatImpExp, "Paramètres d'import et d'export");
VN_RESOURCESTRING(UtilitaireParametresSauvegarde_RS_RapportDImport, "Rapports d'import");
VN_RESOURCESTRING(UtilitaireParametresSauvegarde_RS_ImageFondEcran, "Images de fond des espaces");
VN_RESOURCESTRING(UtilitaireParametresSauvegarde_RS_ModeleDocument, "Modèles de documents");
VN_RESOURCESTRING(UtilitaireParametresSauvegarde_RS_ImagePageEtablissement, "Image de la page de l'établissement");
VN_RESOURCESTRING(UtilitaireParametresSauvegarde_RS_AjouterALArchive, "Ajouter à l'archive les fichiers externes suivants :");
VN_RESOURCESTRING(UtilitaireParametresSauvegarde_RS_ToutesLesHeures, "Toutes les heures");
VN_RESOURCESTRING(UtilitaireParametresSauvegarde_RS_ToutesLesNHeures_D, "Toutes les %d heures");
VN_RESOURCESTRING(UtilitaireParametresSauvegarde_RS_NMinutes_D, "%d min");

std::string LibelleFichierAnnexeArchive(TypeFichierAnnexeArchive AFichier);

class TUtilitaireParametresSauvegarde
{
public:
  // The six entries, as minutes under the developer option "sauvegardeserveur.enminutes".
  static void RemplirComboBoxFrequenceSauvegardes(TVnComboBox* AComboBox);
  // Backups per day of an entry; 0 for anything but the six entries.
  static int32_t ConvertirItemIndexEnFrequenceSauvegarde(int32_t ANombre);
  // The entry of a number of backups per day; 0 (hourly) for any other number.
  static int32_t ConvertirFrequenceSauvegardeEnItemIndex(int32_t ANombre);
  // The entry of a number of hours between backups; 0 (hourly) for any other number.
  static int32_t ConvertirNbHeureEnItemIndexFrequence(int32_t ANombre);
  // Whether one of the six entries stores exactly this number of backups per day.
  static bool EstFrequenceProposee(int32_t AFrequence);
  // The text of a stored frequency that no entry stores, in the form of the entries: 3 a day
  // reads "Toutes les 8 heures"; 0 or less reads as once a day.
  static std::string TexteFrequenceHorsListe(int32_t AFrequence);
};

// The check-box box of AProposes (skipped when empty, AChoisis then kept as given), then the save
// dialog. True when a file was chosen: ANomFichier then holds its full path in universal form and
// AChoisis the annexes ticked.
bool ChoisirFichierArchiveAvecAnnexes(std::string& ANomFichier, TypeFichiersAnnexesArchives AProposes,
                                      TypeFichiersAnnexesArchives& AChoisis, const TypeDefinitionsFiltre& AFiltres,
                                      const std::string& AExtensionDefaut, const std::string& ARepertoireInitial, const std::string& ATitre,
                                      TOpenOptions AOptions, TComponent* AOwner);

// What the family server's archive command finds in the extension registry: the annexes it
// gives are those offered, and come back as those chosen.
class TChoixFichierParametresSauvegarde : public TObjetInterfacable, public IChoixFichierParametresSauvegarde
{
  VN_CLASSE(TChoixFichierParametresSauvegarde, TObjetInterfacable, IChoixFichierParametresSauvegarde)
public:
  bool ChoisirFichierParametresSauvegarde(std::string& ANomFichier, int32_t AAideContextuelle,
                                          TypeFichiersAnnexesArchives& AFichiersAnnexes, const TypeDefinitionsFiltre& AFiltres,
                                          const std::string& AExtensionDefaut, const std::string& ATitre, TOpenOptions AOptions) override;
};
