#pragma once
// The records that the remote file-system service of a managed server carries: who runs the
// server and on which machine, its local disks and the shares it remembers, and the entries of a
// folder. Paths are the server machine's own texts (Windows paths for the product's servers),
// kept as they come: the console never takes them apart beyond the backslash separator.
//
//   for (const TypeDisqueOuPartage& LDisque : LInfos.DisquesLocaux)
//     AjouterDisque(LDisque.Nom, LDisque.Chemin);

#include <cstdint>
#include <string>
#include <vector>

#include "Plateforme/Rtti/Rtti.h"
#include "Plateforme/Systeme/DateHeure.h"

struct TypeDisqueOuPartage
{
  std::string Nom;
  std::string Chemin;
};
VN_RECORD(TypeDisqueOuPartage, VN_CHAMP(Nom), VN_CHAMP(Chemin));

using TDisqueOuPartageDynArray = std::vector<TypeDisqueOuPartage>;

struct TypeInfosServeur
{
  std::string NomUtilisateur;
  std::string NomDomaine;
  std::string NomMachineServeur;
  TDisqueOuPartageDynArray DisquesLocaux;
  TDisqueOuPartageDynArray PartagesMemorises;
};
VN_RECORD(TypeInfosServeur, VN_CHAMP(NomUtilisateur), VN_CHAMP(NomDomaine), VN_CHAMP(NomMachineServeur), VN_CHAMP(DisquesLocaux),
          VN_CHAMP(PartagesMemorises));

// Nom is the entry's name without its folder; Taille is in bytes (0 for a folder).
struct TypeFichierOuRepertoire
{
  bool EstUnFichier = false;
  std::string Nom;
  int64_t Taille = 0;
  TDateTime DateModification = 0;
};
VN_RECORD(TypeFichierOuRepertoire, VN_CHAMP(EstUnFichier), VN_CHAMP(Nom), VN_CHAMP(Taille),
          VN_CHAMP_TYPE(DateModification, TTypeInfoDateTime));

using TFichierOuRepertoireDynArray = std::vector<TypeFichierOuRepertoire>;
