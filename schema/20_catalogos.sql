-- Catalogue lists that screens offer in drop-downs and that grow from typed text:
-- supply items, treatments, employees, supply accounts and reasons, exit reasons,
-- destinations and diagnoses. Every id is numbered by the table in increasing order
-- (AUTOINCREMENT: an id is never reused), so the highest id is the newest row; every
-- description compares without case, as the farm file always compared text.

-- Supply items of the inventory. A treatment of the same description belongs to each.
CREATE TABLE ListaElementos (
    IDElemento INTEGER PRIMARY KEY AUTOINCREMENT,
    Descripcion VARCHAR(255) COLLATE NOCASE_ES,
    Modificado DATETIME DEFAULT {{AHORA}},
    Creado DATETIME DEFAULT {{AHORA}},
    GuidListaElementoKardex TEXT COLLATE NOCASE DEFAULT {{GUID}}
);

-- Treatments: preventive events and supply-based treatments alike. Rows are added with
-- the description alone; a new treatment is active, so the pickers offer it at once.
CREATE TABLE ListaPreventiva (
    IDPreventiva INTEGER PRIMARY KEY AUTOINCREMENT,
    DescripcionTratamiento VARCHAR(255) COLLATE NOCASE_ES,
    Activo BOOLEAN DEFAULT -1,
    Modificado DATETIME DEFAULT {{AHORA}},
    Creado DATETIME DEFAULT {{AHORA}},
    GuidListaTratamientoPreventivo TEXT COLLATE NOCASE DEFAULT {{GUID}}
);

CREATE TABLE ListaEmpleados (
    IDEmpleado INTEGER PRIMARY KEY AUTOINCREMENT,
    Nombre VARCHAR(255) COLLATE NOCASE_ES,
    Modificado DATETIME DEFAULT {{AHORA}},
    Creado DATETIME DEFAULT {{AHORA}},
    GuidListaEmpleado TEXT COLLATE NOCASE DEFAULT {{GUID}}
);

-- Accounts of the supplies inventory.
CREATE TABLE ListaCuentasKardex (
    IDListaCuentasKardex INTEGER PRIMARY KEY AUTOINCREMENT,
    Descripcion VARCHAR(255) COLLATE NOCASE_ES,
    Modificado DATETIME DEFAULT {{AHORA}},
    Creado DATETIME DEFAULT {{AHORA}},
    GuidListaCuentasKardex TEXT COLLATE NOCASE DEFAULT {{GUID}}
);

-- Reasons of supply entries (purchases) and of supply issues.
CREATE TABLE ListaMotivosCompraKardex (
    IDListaMotivosCompraKardex INTEGER PRIMARY KEY AUTOINCREMENT,
    Descripcion VARCHAR(255) COLLATE NOCASE_ES,
    Modificado DATETIME DEFAULT {{AHORA}},
    Creado DATETIME DEFAULT {{AHORA}},
    GuidListaMotivosCompraKardex TEXT COLLATE NOCASE DEFAULT {{GUID}}
);

CREATE TABLE ListaMotivosSalidaKardex (
    IDListaMotivosSalidaKardex INTEGER PRIMARY KEY AUTOINCREMENT,
    Descripcion VARCHAR(255) COLLATE NOCASE_ES,
    Modificado DATETIME DEFAULT {{AHORA}},
    Creado DATETIME DEFAULT {{AHORA}},
    GuidListaMotivosSalidaKardex TEXT COLLATE NOCASE DEFAULT {{GUID}}
);

-- Reasons an animal leaves the farm.
CREATE TABLE ListaMotivosSalida (
    IDMotivoSalida INTEGER PRIMARY KEY AUTOINCREMENT,
    NombreMotivo VARCHAR(255) COLLATE NOCASE_ES,
    Modificado DATETIME DEFAULT {{AHORA}},
    Creado DATETIME DEFAULT {{AHORA}},
    GuidListaMotivoSalida TEXT COLLATE NOCASE DEFAULT {{GUID}}
);

-- Destinations (buyers, other farms) of animals that leave.
CREATE TABLE ListaDestino (
    IDDestino INTEGER PRIMARY KEY AUTOINCREMENT,
    Descripcion VARCHAR(255) COLLATE NOCASE_ES,
    Departamento VARCHAR(255) COLLATE NOCASE_ES,
    Municipio VARCHAR(255) COLLATE NOCASE_ES,
    Vereda VARCHAR(255) COLLATE NOCASE_ES,
    Direccion VARCHAR(255) COLLATE NOCASE_ES,
    Propietario VARCHAR(255) COLLATE NOCASE_ES,
    Identificacion VARCHAR(255) COLLATE NOCASE_ES,
    Contacto VARCHAR(255) COLLATE NOCASE_ES,
    Telefono VARCHAR(255) COLLATE NOCASE_ES,
    Correo VARCHAR(255) COLLATE NOCASE_ES,
    Modificado DATETIME DEFAULT {{AHORA}},
    Creado DATETIME DEFAULT {{AHORA}},
    GuidListaDestino TEXT COLLATE NOCASE DEFAULT {{GUID}}
);

CREATE TABLE ListaDiagnosticos (
    IDDiagnostico INTEGER PRIMARY KEY AUTOINCREMENT,
    Descripcion VARCHAR(255) COLLATE NOCASE_ES,
    Modificado DATETIME DEFAULT {{AHORA}},
    Creado DATETIME DEFAULT {{AHORA}},
    GuidListaDiagnostico TEXT COLLATE NOCASE DEFAULT {{GUID}}
);

-- The kinds of weaning the animal card offers (Animales.IDTipoDestete).
CREATE TABLE ListaTipoDestete (
    IDTipoDestete INTEGER PRIMARY KEY AUTOINCREMENT,
    Descripcion VARCHAR(255) COLLATE NOCASE_ES,
    Modificado DATETIME DEFAULT {{AHORA}},
    Creado DATETIME DEFAULT {{AHORA}},
    GuidTipoDestete TEXT COLLATE NOCASE DEFAULT {{GUID}}
);

-- Where animals come from (re-entries and loaded animals).
CREATE TABLE ListaOrigen (
    IDOrigen INTEGER PRIMARY KEY AUTOINCREMENT,
    Descripcion VARCHAR(255) COLLATE NOCASE_ES,
    Modificado DATETIME DEFAULT {{AHORA}},
    Creado DATETIME DEFAULT {{AHORA}},
    GuidListaOrigen TEXT COLLATE NOCASE DEFAULT {{GUID}}
);
