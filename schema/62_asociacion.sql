-- What the breed association's screens keep in the farm file: people (members and
-- technicians), technicians' visits to members, the association's technical visits to the
-- farm with their states, the registration state of each animal, and the work table of the
-- animals offered for inspection. {{GUID}} and {{AHORA}} are expanded by mkplantilla.

-- Members and technicians (TipoPersona 'Técnico'). A member's ranch is the Potreros row
-- with the same id.
CREATE TABLE Persona (
    IDPersona INTEGER PRIMARY KEY AUTOINCREMENT,
    TipoPersona VARCHAR(50) COLLATE NOCASE_ES,
    Nombre VARCHAR(255) COLLATE NOCASE_ES,
    Cedula VARCHAR(50),
    Domicilio VARCHAR(255),
    Telefono VARCHAR(50),
    FechaAlta DATE,
    FechaBaja DATE,
    Creado DATETIME DEFAULT {{AHORA}},
    Modificado DATETIME DEFAULT {{AHORA}}
);

-- A technician's visit to a member's ranch.
CREATE TABLE VisitasTecnicas (
    IDVisita INTEGER PRIMARY KEY AUTOINCREMENT,
    IDPersona INTEGER,                           -- the technician
    IDPotrero INTEGER,                           -- the member's ranch
    fechaVisita DATE,
    cantMachos INTEGER,
    cantHembras INTEGER,
    totAnimales INTEGER,
    totAprobados INTEGER,
    totRechazados INTEGER,
    causaRechazo VARCHAR(255),
    Creado DATETIME DEFAULT {{AHORA}},
    Modificado DATETIME DEFAULT {{AHORA}}
);

-- The association's technical visits to the farm. Estado: EstadoVisitaTecnicoLM.
CREATE TABLE TecnicoReporteLM (
    IDTecnicoReporteLM INTEGER PRIMARY KEY AUTOINCREMENT,
    Tecnico VARCHAR(255) COLLATE NOCASE_ES,
    FechaTentativa DATE,
    FechaInicio DATE,
    FechaFinal DATE,
    Estado INTEGER DEFAULT 0,
    Creado DATETIME DEFAULT {{AHORA}},
    Modificado DATETIME DEFAULT {{AHORA}},
    GuidTecnicoReporteLM TEXT COLLATE NOCASE DEFAULT {{GUID}}
);

CREATE TABLE EstadoVisitaTecnicoLM (
    IDEstadoVisitaTecnicoLM INTEGER PRIMARY KEY,
    Descripcion VARCHAR(255) COLLATE NOCASE_ES
);
INSERT INTO EstadoVisitaTecnicoLM (IDEstadoVisitaTecnicoLM, Descripcion) VALUES
    (0, 'Solicitada'),
    (1, 'Aprobada'),
    (2, 'Aprobada con cambios'),
    (4, 'Cancelada por el productor'),
    (5, 'En ejecución'),
    (6, 'Cerrada');

-- The registration state of an animal with the association, one row per animal.
CREATE TABLE AnimalRegistro (
    IDAnimal INTEGER PRIMARY KEY,
    Estado INTEGER,
    Creado DATETIME DEFAULT {{AHORA}},
    Modificado DATETIME DEFAULT {{AHORA}},
    GuidAnimalRegistro TEXT COLLATE NOCASE DEFAULT {{GUID}}
);

-- The animals offered for an inspection: refilled by the data-entry grid from the animals
-- born in a date range that the association has not registered; Seleccionado is the user's
-- tick. The rows are written by name and read back in that order (no key: the row order).
CREATE TABLE tmpAnimalesRegistro (
    IDAnimal INTEGER,
    Seleccionado BOOLEAN DEFAULT 0,
    Nombre VARCHAR(50) COLLATE NOCASE_ES,
    Sexo VARCHAR(10),                            -- "Macho" or "Hembra"
    Nacimiento DATE,
    IDPadre INTEGER,
    NumAsocPadre VARCHAR(50),
    IDMadre INTEGER,
    NumAsocMadre VARCHAR(50),
    Modificado DATETIME DEFAULT {{AHORA}}          -- the animal row's last change
);
CREATE INDEX IX_tmpAnimalesRegistro_IDAnimal ON tmpAnimalesRegistro (IDAnimal);
