#pragma once
// For tests only: where the embedded certificates are read from, and with which password.
#include <string>

#include "CommunProduits/Securite/CertificatsEnRessource.h"

// Nil gives the files of the resource folder back.
void DefinirLecteurRessources(TypeLecteurRessource ALecteur);
// Empty gives the program's data back.
void DefinirDossierRessourcesCertificats(const std::string& ADossier);
void DefinirMotDePasseCertificatsEnRessource(const TypeMotDePasseOffusque& AMotDePasse);
// Forgets the certificates already read, so that the next load reads the resource again.
void ViderCacheCertificatsEnRessource();
